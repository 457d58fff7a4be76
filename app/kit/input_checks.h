#pragma once
// Whole-text input checks over UTF-8 bytes.
//
// Each check is a single left-to-right scan (no backtracking), so it runs in
// time linear in the input and never recurses, whatever the input holds.
// Only ASCII letters, ASCII digits and "_" count as word characters; bytes that
// are not valid UTF-8 make every check answer no.

#include <string_view>

namespace app {

// True when the whole text is an e-mail address of the accepted form:
// word characters, optionally one "." followed by any number of word
// characters, then "@", then two or more dot-separated non-empty labels of
// word characters.
bool matchesEmail(std::string_view utf8);

// True when the text is a user name: 3 to 15 characters, each an ASCII letter,
// ASCII digit, "_" or a CJK unified ideograph U+4E00..U+9FA5 (one character
// each), neither starting nor ending with "_".
bool matchesUserName(std::string_view utf8);

// True when the text is exactly 18 characters shaped as an identity number:
// [1-9] + 5 digits, [1-9] + 3 digits (year), month 0d or 1[0-2],
// day [0-2]d or 3[01], 4 digits. No calendar or check-digit test.
bool matchesIdentityNumber(std::string_view utf8);

// True when the text is an archive number: at least 8 characters, all ASCII
// digits.
bool matchesArchiveNumber(std::string_view utf8);

} // namespace app
