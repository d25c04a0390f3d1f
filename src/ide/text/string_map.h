// Small ordered collections of texts: settings by name, and queues of texts.
//
// The frame keeps its settings and module captions as key and value texts, and queues texts it will send later. There
// are few entries, so a map is a list searched in insertion order, with keys compared ignoring case (lstrcmpiW), each
// key once; and the order in which entries were made is the order in which they are listed.
#pragma once

#include "ide/text/wide_string.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace ide {

class StringMap {
public:
    // Replaces the value of a key already there (which keeps its place), else adds the pair at the end. The index of
    // the pair, or -1 when there is no memory for it.
    std::ptrdiff_t Set(TextRef key, TextRef value);
    std::ptrdiff_t IndexOf(TextRef key) const;
    WideString Get(TextRef key, TextRef fallback = nullptr) const;
    WideString KeyAt(std::size_t index, TextRef fallback = nullptr) const;
    std::size_t Count() const { return pairs_.size(); }
    void Clear();

private:
    std::vector<std::pair<WideString, WideString>> pairs_;
};

class StringArray {
public:
    // False when there is no memory for it.
    bool Add(TextRef text);
    // Empty when the list is.
    WideString PopFront();
    std::size_t Count() const { return items_.size(); }
    const WideString& operator[](std::size_t index) const { return items_[index]; }
    void Clear();

private:
    std::vector<WideString> items_;
};

} // namespace ide
