// Who keeps an open file. Each module instance has the low file numbers to itself; the high ones are shared by all
// the code of a unit.

#include "engine/exec/core/code_imp.h"
#include "engine/core/modules/macroobject.h"
#include "engine/links/stream_link.h"

#include <algorithm>

namespace {

constexpr int kFirstSharedStream = 256;
constexpr int kLastSharedStream = 511;

} // namespace

// Null for a low number outside any module, and, unless it is to be made, for an instance that has had no files.
OV_CodeImp::StreamList* OV_CodeImp::streamlist(int number, bool make) {
    if (number >= kFirstSharedStream) return &streams_;
    if (!macroobject_) return nullptr;
    if (make) return &macroobject_->extras().streams;
    OV_Macroobject::Extras* extras = macroobject_->extrasifmade();
    return extras ? &extras->streams : nullptr;
}

void OV_CodeImp::addstream(std::unique_ptr<OV_Stream> stream) {
    if (StreamList* list = streamlist(stream->number(), true)) list->push_back(std::move(stream));
}

void OV_CodeImp::removestream(OV_Stream& stream) {
    if (StreamList* list = streamlist(stream.number()))
        std::erase_if(*list, [&stream](const auto& open) { return open.get() == &stream; });
}

OV_Stream* OV_CodeImp::findstream(int number) {
    const StreamList* list = streamlist(number);
    if (!list) return nullptr;
    const auto found =
        std::find_if(list->begin(), list->end(), [number](const auto& open) { return open->number() == number; });
    return found == list->end() ? nullptr : found->get();
}

OV_Stream* OV_FindStream(OV_CodeImp& unit, int number) { return unit.findstream(number); }

int OV_CodeImp::freestream() {
    for (int number = kFirstSharedStream; number <= kLastSharedStream; ++number) {
        if (!findstream(number)) return number;
    }
    return 0;
}

void OV_CodeImp::closestreams() { streams_.clear(); }
