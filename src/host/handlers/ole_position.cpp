/*
 * Rewrites two adjacent event arguments in place, from whole OLE coordinates to Singles. Both are
 * read and checked before either is stored, so one unusable coordinate leaves the pair as it came.
 * The numbers go through the source's container first, or stay as they are when that yields
 * nothing, and pixel positions are then scaled by the screen's density.
 */
#include "host/handlers/ole_position.h"

#include "interop/com/object_services.h"

namespace {

constexpr float kHimetricPerInch = 2540;

VARIANT& Dereferenced(VARIANT& argument) {
    return argument.vt == (VT_BYREF | VT_VARIANT) && argument.pvarVal ? Dereferenced(*argument.pvarVal) : argument;
}

// A Single, direct or by reference, gives nothing, so a second pass over converted arguments
// changes nothing.
std::optional<LONG> WholeCoordinate(VARIANT& argument) {
    Variant whole;
    if ((argument.vt & ~VT_BYREF) == VT_R4 || FAILED(VariantChangeType(&whole, &argument, 0, VT_I4))) return {};
    return whole.lVal;
}

// A reference to anything but a Variant cannot take a Single, and gives way to a plain value.
void Store(VARIANT& argument, float coordinate) {
    Variant::adopt(argument).clear();
    argument = Variant(coordinate).detach();
}

POINTF ScreenPixelsPerInch() {
    const HDC screen = GetDC(nullptr);
    const POINTF density{static_cast<float>(GetDeviceCaps(screen, LOGPIXELSX)),
                         static_cast<float>(GetDeviceCaps(screen, LOGPIXELSY))};
    ReleaseDC(nullptr, screen);
    return density;
}

} // namespace

void ConvertOlePosition(const OlePosition& position, IUnknown* source, const DispatchCall& call) {
    if (static_cast<UINT>(position.xindex) + 1 >= call.arguments.cArgs) return;
    VARIANT& x = Dereferenced(call.argument(position.xindex));
    VARIANT& y = Dereferenced(call.argument(position.xindex + 1));
    const std::optional<LONG> wholeX = WholeCoordinate(x);
    const std::optional<LONG> wholeY = WholeCoordinate(y);
    if (!wholeX || !wholeY) return;

    POINTF point = OV_HimetricToContainer(source, {*wholeX, *wholeY})
                       .value_or(POINTF{static_cast<float>(*wholeX), static_cast<float>(*wholeY)});
    // At 96 pixels per inch, 48 becomes 48 * 2540 / 96 = 1270. The zero density of a position not
    // in pixels skips the scaling.
    if (const POINTF density = position.inpixels ? ScreenPixelsPerInch() : POINTF{}; density.x > 0 && density.y > 0)
        point = {point.x * kHimetricPerInch / density.x, point.y * kHimetricPerInch / density.y};
    Store(x, point.x);
    Store(y, point.y);
}
