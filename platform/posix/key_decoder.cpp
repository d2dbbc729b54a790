/*
 * Turns a stream of bytes into at most one input per call. decode() hands an ordinary first byte
 * to read_character(); after an Esc it gathers the whole sequence, which then is a paste, a
 * described key or whatever meaning_of() makes of it. Bytes are taken through next_byte(), which
 * empties read_too_soon_ before it asks the source, so a byte that belongs to the next input is
 * put back there. How long each wait lasts decides where an unfinished sequence ends.
 */
#include "platform/posix/key_decoder.h"

#include <utility>

#include "platform/code_page.h"
#include "platform/posix/key_sequences.h"

namespace suite::posix {
namespace {

constexpr char BELL = 7;
constexpr char DELETE = 127;
constexpr Scan CTRL_AT{3};
constexpr std::size_t OLD_MOUSE_REPORT_LENGTH = 3;

/// Once a sequence has begun, its rest may take this long over a slow line.
constexpr Duration SEQUENCE_DELAY{500};

constexpr std::string_view PASTE_START = "\033[200~";
constexpr std::string_view PASTE_END = "\033[201~";
/// More patient still, since the rest of a paste that was given up would be taken for keys.
constexpr Duration PASTE_DELAY{1000};

bool is_control(char byte) {
  return static_cast<unsigned char>(byte) < ' ';
}

/// The dollar sign ends some keys of rxvt, though by the standard it could be followed by more.
bool ends_control_sequence(std::string_view body) {
  // A body that begins with a question mark goes on past the dollar sign: "3$" is whole, but
  // "?7;1$y" ends at the y. The body must not be empty.
  return body.back() >= '@' || (body.back() == '$' && body[0] != '?');
}

}  // namespace

KeyDecoder::KeyDecoder(ByteSource source, Options options)
    : source_(std::move(source)), options_(std::move(options)) {}

std::optional<Input> KeyDecoder::decode(std::optional<Duration> limit) {
  const std::optional<char> first = next_byte(limit);
  if (!first) return std::nullopt;
  if (*first != ESCAPE) return read_character(*first);

  const std::string sequence = ESCAPE + read_after_escape();
  // Not a plain comparison, since the start mark may come with a second Esc before it.
  if (sequence.ends_with(PASTE_START)) return read_paste();
  const auto described = options_.described_keys.find(sequence);
  if (described != options_.described_keys.end()) return Key{.scan = described->second};
  return meaning_of(sequence);
}

std::optional<char> KeyDecoder::next_byte(std::optional<Duration> limit) {
  if (read_too_soon_.empty()) return source_(limit);
  const char byte = read_too_soon_.back();
  read_too_soon_.pop_back();
  return byte;
}

Key KeyDecoder::read_character(char first) {
  if (first == DELETE) return {BACKSPACE};
  if (first == 0) return {.scan = CTRL_AT};
  if (!options_.utf8) return {first};

  std::string bytes(1, first);
  while (std::ssize(bytes) < utf8_length(first)) {
    const std::optional<char> next = next_byte(SEQUENCE_DELAY);
    if (!next) break;
    // Not a continuation byte, so the character was cut short. After 0xC3 an 'a' is put back and
    // becomes the next key.
    if ((*next & 0xC0) != 0x80) {
      read_too_soon_ += *next;
      break;
    }
    bytes += *next;
  }
  return {from_utf8(bytes)[0]};
}

std::string KeyDecoder::read_after_escape() {
  const std::optional<char> second = next_byte(options_.escape_delay);
  // Esc alone then makes a sequence of one byte, which meaning_of() takes for the Esc key.
  if (!second) return {};
  if (*second == ESCAPE && options_.alt_doubles_escape) {
    const std::optional<char> third = next_byte(options_.escape_delay);
    if (third && (*third == '[' || *third == 'O')) return ESCAPE + read_introduced_by(*third);
    // Put back before the second byte, because the last one in is the first one out.
    if (third) read_too_soon_ += *third;
  }
  // Backspace is let through, so that Esc and Backspace stay together as one sequence.
  if (is_control(*second) && *second != BACKSPACE) {
    read_too_soon_ += *second;
    return {};
  }
  return read_introduced_by(*second);
}

std::string KeyDecoder::read_introduced_by(char introducer) {
  switch (introducer) {
    case '[': {
      std::string body = read_control_sequence(SEQUENCE_DELAY);
      // These three bytes follow the final letter M, and would be taken for typed keys if they
      // were left.
      if (body == "M") body += read_bytes(OLD_MOUSE_REPORT_LENGTH);
      return introducer + body;
    }
    case 'O': return introducer + read_control_sequence(options_.escape_delay);
    case ']':
    case 'P':
    case '^':
    // The bell makes three bytes, for which meaning_of() has no meaning. Without a string, two
    // bytes remain, which count as Alt with that character.
    case '_': return skip_string() ? std::string{introducer, BELL} : std::string{introducer};
    // Called only to use up the rest of a UTF-8 character, whose later bytes would otherwise turn
    // up as keys.
    default: read_character(introducer); return {introducer};
  }
}

std::string KeyDecoder::read_control_sequence(Duration first_wait) {
  std::string body;
  while (const auto byte = next_byte(body.empty() ? first_wait : SEQUENCE_DELAY)) {
    if (is_control(*byte)) {
      read_too_soon_ += *byte;
      break;
    }
    body += *byte;
    // The Linux console sends F1 to F5 with a second bracket.
    if (body != "[" && ends_control_sequence(body)) break;
  }
  return body;
}

std::string KeyDecoder::read_bytes(std::size_t count) {
  std::string bytes;
  while (bytes.size() < count) {
    const std::optional<char> byte = next_byte(SEQUENCE_DELAY);
    if (!byte) break;
    bytes += *byte;
  }
  return bytes;
}

bool KeyDecoder::skip_string() {
  std::optional<char> byte = next_byte(options_.escape_delay);
  if (!byte) return false;
  while (byte && !is_control(*byte)) byte = next_byte(SEQUENCE_DELAY);
  if (byte == ESCAPE) {
    // The terminator is Esc and a backslash, so one more byte goes with it.
    next_byte(SEQUENCE_DELAY);
  } else if (byte && byte != BELL) {
    read_too_soon_ += *byte;
  }
  return true;
}

Input KeyDecoder::read_paste() {
  std::string bytes;
  while (const auto byte = next_byte(bytes.ends_with(CTRL_C) ? SEQUENCE_DELAY : PASTE_DELAY)) {
    bytes += *byte;
    if (bytes.ends_with(PASTE_END)) return Paste{text_of(bytes.erase(bytes.rfind(PASTE_END)))};
  }
  // Only for a paste without its end mark. In a finished one, text_of() drops Ctrl+C like other
  // control characters.
  if (bytes.find(CTRL_C) != std::string::npos) return Key{CTRL_C};
  return Paste{text_of(bytes)};
}

std::string KeyDecoder::text_of(std::string_view pasted) const {
  // A decoder of its own, so that a sequence which is cut short takes no key that follows.
  KeyDecoder decoder([](std::optional<Duration>) { return std::nullopt; }, options_);
  // Reversed, since next_byte() takes from the back.
  decoder.read_too_soon_.assign(pasted.rbegin(), pasted.rend());

  std::string text;
  char previous = 0;
  while (const std::optional<char> byte = decoder.next_byte(std::nullopt)) {
    if (byte == ESCAPE) {
      decoder.read_after_escape();
    } else if (byte == '\r' || (byte == '\n' && previous != '\r')) {
      text += ENTER;
    } else if (!is_control(*byte) && byte != DELETE) {
      text += decoder.read_character(*byte).character;
    }
    previous = *byte;
  }
  return text;
}

}  // namespace suite::posix
