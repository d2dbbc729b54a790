#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/input.h"

namespace suite::posix {

constexpr char CTRL_C = 3;

/// Turns the bytes that a terminal sends into keys, clicks and pastes.
///
/// It reads no further than it must, so that keys typed ahead stay with the terminal and reach the
/// next program after a hand-off.
class KeyDecoder {
 public:
  /// Gives the next byte, or nothing if none comes in time.
  using ByteSource = std::function<std::optional<char>(std::optional<Duration>)>;

  struct Options {
    /// The sequences of the terminal's own description, which come before the common forms.
    std::map<std::string, Scan> described_keys{};
    /// How long an Esc waits to become the start of a sequence.
    Duration escape_delay{25};
    bool utf8 = true;
    /// Alt with a cursor key comes as Esc and that key's sequence. Otherwise those are two keys.
    bool alt_doubles_escape = false;
  };

  KeyDecoder(ByteSource source, Options options);

  /// Reads one key, sequence or paste. Nothing if `limit` passes first or the sequence means
  /// nothing.
  std::optional<Input> decode(std::optional<Duration> limit);
  /// Whether it has read the start of the next input already.
  bool has_read_ahead() const { return !read_too_soon_.empty(); }

 private:
  std::optional<char> next_byte(std::optional<Duration> limit);
  Key read_character(char first);
  std::string read_after_escape();
  std::string read_introduced_by(char introducer);
  std::string read_control_sequence(Duration first_wait);
  std::string read_bytes(std::size_t count);
  /// Passes over a terminal's answer up to its terminator; false if none follows after all.
  bool skip_string();
  /// Reads up to a paste's end mark. Without one it ends at a silence, or gives way to Ctrl+C.
  Input read_paste();
  /// Pasted bytes as text, without their control characters and escape sequences.
  std::string text_of(std::string_view pasted) const;

  ByteSource source_;
  Options options_;
  std::string read_too_soon_;  ///< The last is read first.
};

}  // namespace suite::posix
