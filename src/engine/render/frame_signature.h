#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace Engine {

/// A running 64-bit hash of what a frame draws. Values are folded by their bytes, so a float's -0 and 0 differ: that
/// costs at most one needless frame, never a missed one. Not for anything that must resist a chosen collision.
class FrameSignature {
 public:
  template <class T>
    requires std::is_trivially_copyable_v<T>
  void Add(const T& value) {
    AddBytes(&value, sizeof(T));
  }
  void Add(std::string_view text) {
    Add(text.size());
    AddBytes(text.data(), text.size());
  }
  void AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= 8; bytes += 8, size -= 8) {
      uint64_t word;
      std::memcpy(&word, bytes, 8);
      Mix(word);
    }
    if (size > 0) {
      uint64_t word = 0;
      std::memcpy(&word, bytes, size);
      Mix(word ^ (uint64_t{size} << 56));
    }
  }

  uint64_t Value() const { return state_; }

 private:
  void Mix(uint64_t word) {
    // One round of a multiply-xorshift mixer per word (the finaliser of MurmurHash3's 64-bit variant).
    uint64_t x = state_ ^ (word + 0x9e3779b97f4a7c15ULL + (state_ << 6) + (state_ >> 2));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    state_ = x;
  }

  uint64_t state_ = 0xcbf29ce484222325ULL;
};

}  // namespace Engine
