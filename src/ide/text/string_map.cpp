#include "ide/text/string_map.h"

#include <new>
#include <stdexcept>

namespace ide {

namespace {

constexpr std::size_t kFirstPairs = 4;

// Room for one more, growing from 4 by doubling; false when there is no memory for it.
template <class Item> bool RoomForOneMore(std::vector<Item>& items) {
    if (items.size() < items.capacity()) return true;
    try {
        items.reserve(items.empty() ? kFirstPairs : items.capacity() * 2);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

} // namespace

std::ptrdiff_t StringMap::Set(TextRef key, TextRef value) {
    const std::ptrdiff_t found = IndexOf(key);
    if (found >= 0) {
        pairs_[static_cast<std::size_t>(found)].second = WideString(value.view());
        return found;
    }
    if (!RoomForOneMore(pairs_)) return -1;
    pairs_.emplace_back(WideString(key.view()), WideString(value.view()));
    return static_cast<std::ptrdiff_t>(pairs_.size() - 1);
}

std::ptrdiff_t StringMap::IndexOf(TextRef key) const {
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        if (pairs_[i].first.CompareNoCase(key) == 0) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

WideString StringMap::Get(TextRef key, TextRef fallback) const {
    const std::ptrdiff_t found = IndexOf(key);
    return found >= 0 ? pairs_[static_cast<std::size_t>(found)].second : WideString(fallback.view());
}

WideString StringMap::KeyAt(std::size_t index, TextRef fallback) const {
    return index < pairs_.size() ? pairs_[index].first : WideString(fallback.view());
}

void StringMap::Clear() { std::vector<std::pair<WideString, WideString>>().swap(pairs_); }

bool StringArray::Add(TextRef text) {
    if (!RoomForOneMore(items_)) return false;
    items_.emplace_back(text.view());
    return true;
}

WideString StringArray::PopFront() {
    if (items_.empty()) return {};
    WideString first = std::move(items_.front());
    items_.erase(items_.begin());
    return first;
}

void StringArray::Clear() { std::vector<WideString>().swap(items_); }

} // namespace ide
