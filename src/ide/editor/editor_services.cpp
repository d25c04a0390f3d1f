/*
 * Gives the editor the answers it can work with when no frame stands above it, and finds the
 * services that belong to a parent window. A single function pointer, null until one is installed,
 * leads from a window to its services. A null pointer, a null window or a null answer all end at
 * the same shared standalone object.
 */
#include "ide/editor/editor_services.h"

#include "ovb/code_unit.h"

#include <string>

namespace ide {
namespace {

// The frame's default colours, which a bare editor keeps.
constexpr COLORREF kDefaultColours[kColourSlots] = {
    0xFF0000, 0x800000,   0x808000,   0x008000,   0x0000FF,   0x00FFFF,
    0x000080, 0x80000008, 0x80000005, 0x8000000E, 0x8000000D, 0x000080,
};

ServicesLookup lookup_ = nullptr;

StandaloneServices& Standalone() {
    static StandaloneServices services;
    return services;
}

} // namespace

bool EditorServices::toggleBreak(std::wstring_view module, int line) {
    if (isRemote()) return false;
    _CodeUnit* codeUnit = unit();
    // The engine call takes a terminated string, which a view does not promise.
    const std::wstring name(module);
    if (!codeUnit || !CU_IsMacroW(codeUnit, name.c_str())) return true;
    return CU_ToggleBreakW(codeUnit, name.c_str(), line) != 0;
}

HFONT StandaloneServices::uiFont() const { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

COLORREF StandaloneServices::colour(ColourSlot slot) const {
    const auto index = static_cast<int>(slot);
    if (index < 0 || index >= kColourSlots) return 0;
    const COLORREF value = kDefaultColours[index];
    // 0x80000008 has the top bit set, so its low byte, 8, goes to GetSysColor.
    return (value & 0x80000000u) ? GetSysColor(static_cast<int>(value & 0xFF)) : value;
}

EditorServices& ServicesOfParent(HWND parent) {
    if (lookup_ && parent)
        if (EditorServices* services = lookup_(parent)) return *services;
    return Standalone();
}

void SetServicesLookup(ServicesLookup lookup) { lookup_ = lookup; }

} // namespace ide
