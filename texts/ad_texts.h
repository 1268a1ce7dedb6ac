#pragma once

#include <string>

class Store;

// The word that marks the full-screen ad card as an ad: "Ad".
std::string AdCardWord(const Store& store);
// Beside a rewarded video's Skip: what it gives up, "No reward".
std::string AdSkipWord(const Store& store);
