#include "builtins/dialogs/dialog_stmts.h"

#include "builtins/dialogs/dialog_template.h"
#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/keywords.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/vars/var.h"
#include "engine/values/stack_helpers.h"

namespace {

// The arguments of an item begin with its x, y, width and height.
constexpr size_t kCaptionArgument = 4;
constexpr size_t kPictureTypeArgument = 5;

DlgRect PopBounds(OV_CodeImp& unit, bool withPosition) {
    DlgRect bounds;
    bounds.height = OV_PopInt16(unit);
    bounds.width = OV_PopInt16(unit);
    if (withPosition) {
        bounds.y = OV_PopInt16(unit);
        bounds.x = OV_PopInt16(unit);
    }
    return bounds;
}

} // namespace

bool OV_BeginDlgStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!arguments_.runall(unit, frame.stage)) return false;
    const OV_WStr font = header_.hasfont ? OV_PopText(unit) : OV_WStr();
    const OV_WStr title = header_.hastitle ? OV_PopText(unit) : OV_WStr(unit.name());
    const DlgRect bounds = PopBounds(unit, header_.hasposition);
    unit.currentframe()->setdialogtemplate(std::make_unique<OV_Dlg>(type_->gettype(), bounds, title, font));
    return FinishStatement(unit, frame);
}

void OV_BeginDlgStmt::text(OV_WStrBuf& out) const {
    arguments_.unparse(out.append(L"Begin Dialog ").appendterm(OV_NameOf(header_.name), L' '), L", ");
    if (header_.function) out.append(L", .").append(header_.function->getname());
}

bool OV_DlgStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!arguments_.runall(unit, frame.stage)) return false;
    // The debugger can set the next statement past the block's first line.
    auto* dialog = static_cast<OV_Dlg*>(unit.currentframe()->dialogtemplate());
    if (!dialog) {
        OV_RaiseError(Error::DialogNotDefined);
        return false;
    }

    if (kind_.windowclass) {
        const int option = arguments_.size() > kPictureTypeArgument ? OV_PopInt16(unit) : option_;
        std::wstring caption = arguments_.size() > kCaptionArgument ? OV_PopText(unit) : defaultcaption();
        dialog->addcontrol({PopBounds(unit, true), field_.controlid(), kind_.windowstyle(option), kind_.windowclass,
                            std::move(caption), kind_.inset});
    } else {
        dialog->startgroup();
    }
    return FinishStatement(unit, frame);
}

std::wstring OV_DlgStmt::defaultcaption() const {
    if (kind_.keyword == Token::OKButton) return OV_LoadString(StringId::Ok);
    if (kind_.keyword == Token::CancelButton) return OV_LoadString(StringId::Cancel);
    return {};
}

void OV_DlgStmt::text(OV_WStrBuf& out) const {
    arguments_.unparse(out.appendterm(OV_TokenText(kind_.keyword), L' '), L", ");
    if (listarray_) {
        listarray_->text(out.append(L", "));
        out.append(L"()");
    }
    if (!field_.getname().empty()) out.append(arguments_.empty() ? L"." : L", .").append(field_.getname());
    if (option_ != 0) out.append(L", ").appendnumber(option_);
}
