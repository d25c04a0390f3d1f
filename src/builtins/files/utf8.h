#pragma once

#include <cstddef>
#include <span>

class OV_WStrBuf;

// Appends the decoded characters and skips invalid bytes. Answers how many bytes of an incomplete sequence were left
// at the end; they are moved to the start of `bytes`.
std::size_t OV_Utf8Decode(OV_WStrBuf& text, std::span<char> bytes);
