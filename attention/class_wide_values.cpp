/*
 * Defines the trainings' class-wide counts and lists, by class name, the functions that declare
 * them, so they can be reached without a component instance.
 */
#include "attention/class_wide_values.h"

#include <array>

#include "attention/attention_6.h"
#include "attention/attention_balls_create.h"

std::int32_t AttentionBallsCreate::num_of_balls = 0;
std::int32_t AttentionBallsCreate::counter = 0;
// The same numbers that ResetCounts restores at each start; change both together.
std::int32_t ForAttention6BallCreate::num_of_balls = 12;
std::int32_t ForAttention6BallCreate::num_of_false_balls = 30;
std::int32_t ForAttention6BallCreate::counter = 0;

namespace {

const std::array kClasses = {
    ClassWideValues{AttentionBallsCreate::kClassName, &AttentionBallsCreate::DeclareShared},
    ClassWideValues{ForAttention6BallCreate::kClassName, &ForAttention6BallCreate::DeclareShared},
};

}  // namespace

std::span<const ClassWideValues> AttentionClassWideValues() { return kClasses; }
