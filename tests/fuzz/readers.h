#pragma once
// The readers of a result document, each held to the reading rules of its record.

#include <cstddef>
#include <string>

namespace fuzz {

// The readers, in a fixed order (new ones are added at the end).
std::size_t readerCount();
const char *readerName(std::size_t index);

// Runs reader index on reply and checks it as checkEveryReader does.
void checkReader(std::size_t index, const std::string &reply);

// Runs the result check and every reader of a result document on reply and checks what each made
// of it against a plain reading of the rules: an accepted read appends exactly the records the
// rows give, a refused or malformed reply leaves the caller's list or record as it was, and no
// reader accepts a reply that the result check refuses. Ends the run at the first broken rule.
void checkEveryReader(const std::string &reply);

} // namespace fuzz
