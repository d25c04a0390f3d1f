#include "engine/core/holders.h"

OV_Text* OV_Text::create(CodeArena& arena, std::wstring_view text) {
    if (text.empty()) return nullptr;
    auto* copy = static_cast<wchar_t*>(arena.allocate((text.size() + 1) * sizeof(wchar_t)));
    copy[text.copy(copy, text.size())] = L'\0';
    // It holds nothing to release, so the arena need not run its destructor.
    return ::new (arena.allocate(sizeof(OV_Text))) OV_Text({copy, text.size()});
}

void OV_Names::add(std::wstring_view name) {
    if (name.empty()) return;
    if (OV_RefText* present = names_.find(name)) {
        ++present->count;
        return;
    }
    auto text = std::make_unique<OV_RefText>(name);
    names_.append(text.get());
    text.release();
}

void OV_Names::remove(std::wstring_view name) {
    const std::int32_t position = names_.indexofname(name);
    if (position >= 0 && --names_[position]->count == 0) delete names_.removeat(position);
}

void OV_Names::unparse(OV_WStrBuf& out) const {
    for (const OV_RefText* name : names_) out.appendterm(name->getname(), L' ');
}

NameCache::Entry NameCache::find(std::wstring_view name) const {
    if (OV_* object = found_.find(name)) return {true, object};
    return {missed_.contains(name), nullptr};
}

void NameCache::remember(std::wstring_view name, OV_* object) {
    if (object) {
        add(object);
    } else if (misses_ == Misses::Keep) {
        addmiss(name);
    }
}

void NameCache::clear() {
    found_.clear();
    missed_.clear();
}
