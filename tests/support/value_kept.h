#pragma once

// Puts a value back as it was when the guard was made, whatever the test's outcome: for the
// class-wide values that a test sets itself.
template <class T>
class KeepValue {
 public:
  explicit KeepValue(T& value) : value_(value), saved_(value) {}
  ~KeepValue() { value_ = saved_; }
  KeepValue(const KeepValue&) = delete;
  KeepValue& operator=(const KeepValue&) = delete;

 private:
  T& value_;
  T saved_;
};
