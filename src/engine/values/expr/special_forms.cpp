#include "engine/values/expr/special_forms.h"

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/links/dialog_link.h"
#include "engine/links/instance_link.h"
#include "engine/links/net_link.h"
#include "engine/parser/block.h"
#include "engine/parser/keywords.h"
#include "engine/parser/parser.h"
#include "engine/types/record_elem.h"
#include "engine/core/type.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/member_helps.h"
#include "engine/values/expr/qualified.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/array_stack.h"
#include "engine/values/stack_helpers.h"

namespace {

// The stages of OV_MacroNewFactorOp.
enum class NewInstanceStage : std::int32_t {
    Fresh = ExecFrame::kFresh,
    Initializing = 1, // the new instance is current and holds an execution reference
    Finished = ExecFrame::kFinished,
};

void AppendType(OV_WStrBuf& out, TypeId type) {
    type.unparse(out);
    type.unparserank(out);
}

bool PushNewObject(OV_CodeImp& unit, ComPtr<IDispatch> object, TypeId type) {
    if (object)
        OV_PushTypedObject(unit, std::move(object), type);
    else
        OV_RaiseError(Error::CannotCreateObject);
    return !OV_Context(unit).failed();
}

CastKind CastKindOf(Token word) {
    if (word == Token::DirectCast) return CastKind::DirectCast;
    return word == Token::TryCast ? CastKind::TryCast : CastKind::CType;
}

} // namespace

// New

bool OV_NewFactorOp::start(OV_CodeImp& unit) {
    OV_Type* definition = OV_Types(unit).typefromid(type_);
    return PushNewObject(unit, definition ? definition->create() : nullptr, type_);
}

void OV_NewFactorOp::text(OV_WStrBuf& out) const {
    out.append(L"New ");
    type_.unparse(out);
}

bool OV_MacroNewFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (StageOf<NewInstanceStage>(frame) == NewInstanceStage::Fresh) {
        OV_Macroobject* instance = OV_Macroobject::create(*module_);
        if (!instance || !instance->execaddrefmacro()) return PushNewObject(unit, nullptr, gettype());
        OV_Context(unit).pushmacroobject(instance);
        SetStage(frame, NewInstanceStage::Initializing);
        const auto outcome = instance->initialize(OV_Macroobject::Initialize::Pushed);
        if (outcome == OV_Macroobject::InitResult::Pending || OV_Context(unit).failed()) return false;
    }
    OV_Macroobject& instance = *OV_Context(unit).macroobject();
    OV_Context(unit).popmacroobject();
    SetStage(frame, NewInstanceStage::Finished);
    ComPtr<IDispatch> object = module_->project().newmacroobjectdisp(instance, true);
    return PushNewObject(unit, std::move(object), gettype());
}

void OV_MacroNewFactorOp::leave(OV_CodeImp& unit, const ExecFrame& frame) {
    if (StageOf<NewInstanceStage>(frame) != NewInstanceStage::Initializing) return;
    OV_Macroobject& instance = *OV_Context(unit).macroobject();
    OV_Context(unit).popmacroobject();
    instance.execreleasemacro();
}

bool OV_ConstructNewFactorOp::start(OV_CodeImp& unit) {
    return OV_StartOwned(*new (unit) OV_BoxOpHelp(*this, arguments_, nullptr, gettype(), true, target_), unit);
}

OV_Op* OV_NewNewFactorOp(OV_Parse& parser, TypeId type) {
    const OV_Type* definition = type.isspecificobject() ? type.definedtype() : nullptr;
    if (OV_Macro* module = definition ? definition->getmacro() : nullptr)
        return parser.make<OV_MacroNewFactorOp>(type, module);
    return parser.make<OV_NewFactorOp>(type);
}

// AddressOf, GetType, TypeOf and the casts

bool OV_AddressofFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    OV_Macroobject* instance = OV_Context(unit).instancefor(*procedure_->getmacro());
    ComPtr<IDispatch> object;
    if (object_) {
        if (!OV_RunOperand(unit, frame, *object_)) return false;
        object = OV_PopDisp(unit);
        instance = OV_RequireInstance(unit, object.get(), *procedure_->getmacro());
        if (!instance) return false;
    }
    OV_PushTypedObject(unit, OV_GetModuleInstance(*instance, ModuleInstanceKind::Delegate, procedure_->asuserblock()),
                       TypeId::Object);
    return !OV_Context(unit).failed();
}

void OV_AddressofFactorOp::text(OV_WStrBuf& out) const {
    out.append(OV_TokenText(Token::AddressOf)).append(L" ");
    if (object_) {
        object_->text(out);
        out.append(L".");
    }
    out.append(procedure_->getname());
}

bool OV_GettypeFactorOp::start(OV_CodeImp& unit) {
    OV_PushBoxed(unit, OV_NetTypeFromVT(unit, operand_));
    return !OV_Context(unit).failed();
}

void OV_GettypeFactorOp::text(OV_WStrBuf& out) const {
    out.append(OV_TokenText(Token::GetType)).append(L"(");
    AppendType(out, operand_);
    out.append(L")");
}

bool OV_TypeofFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *operand_)) return false;
    const bool matches = OV_Context(unit).valuestack().top()->istypeof(tested_);
    OV_Context(unit).valuestack().pop();
    OV_PushBool(unit, matches);
    return !OV_Context(unit).failed();
}

void OV_TypeofFactorOp::text(OV_WStrBuf& out) const {
    out.append(L"TypeOf ");
    operand_->text(out);
    out.append(L" Is ");
    AppendType(out, tested_);
}

bool OV_CastFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *operand_)) return false;
    OV_PushCast(unit, CastKindOf(word_), type_);
    return !OV_Context(unit).failed();
}

void OV_CastFactorOp::text(OV_WStrBuf& out) const {
    out.append(OV_TokenText(word_)).append(L"(");
    operand_->text(out);
    out.append(L", ");
    AppendType(out, type_);
    out.append(L")");
}

// Arrays

bool OV_ArrayFactorOp::start(OV_CodeImp& unit) {
    OV_PushNewOfType(unit, type_);
    return !OV_Context(unit).failed() && OV_::start(unit);
}

bool OV_ArrayFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!elements_.runall(unit, frame.stage)) return false;
    OV_FillArray(unit, *OV_Context(unit).valuestack().top(elements_.count()),
                 static_cast<std::int32_t>(elements_.count()));
    return !OV_Context(unit).failed();
}

void OV_FillArray(OV_CodeImp& unit, OV_Value& array, std::int32_t count) {
    const TypeId type = array.gettypeid();
    if (!type.ismanaged()) return OV_ArrayBuild(unit, array.getarray(), count);
    OV_BoxRedimArray(unit, array.getboxedref(), type.element(), std::span(&count, 1));
    for (std::int32_t index = count - 1; index >= 0 && !OV_Context(unit).failed(); --index) {
        array.putelement(unit, {std::span(&index, 1), *OV_Context(unit).valuestack().top(), Access::Let});
        OV_Context(unit).valuestack().pop();
    }
}

void OV_ArrayExpr::text(OV_WStrBuf& out) const {
    out.append(L"{ ");
    OV_ArrayFactorOp::text(out);
    out.append(L" }");
}

OV_Op* OV_NewArrayExpr(OV_Parse& parser, const ExprList& elements, TypeId type) {
    return parser.make<OV_ArrayExpr>(parser.arena(), elements, type);
}

bool OV_RedimFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (frame.stage == ExecFrame::kResumable) {
        frame.stage = 0;
        if (!array_->start(unit)) return false;
    }
    if (!bounds_.runall(unit, frame.stage)) return false;
    OV_Context(unit)
        .valuestack()
        .top(bounds_.count())
        ->redim(unit, static_cast<int>(bounds_.count() / 2), preserve_, element_);
    return !OV_Context(unit).failed();
}

void OV_RedimFactorOp::text(OV_WStrBuf& out) const {
    array_->text(out);
    out.append(L"(");
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
        if (i > 0) out.append(i % 2 == 1 ? L" To " : L", ");
        bounds_[i]->text(out);
    }
    out.append(L")");
    if (!element_) return;
    out.append(L" As ");
    element_.unparse(out);
}

bool OV_DropFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *operand_)) return false;
    OV_Context(unit).valuestack().pop();
    return !OV_Context(unit).failed();
}

bool OV_EraseFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *operand())) return false;
    OV_Context(unit).valuestack().top()->erase();
    OV_Context(unit).valuestack().pop();
    return !OV_Context(unit).failed();
}

// User dialogs

bool OV_DialogFactorOp::start(OV_CodeImp& unit) {
    const DialogMode mode = getaccess() == Access::Read ? DialogMode::Function : DialogMode::Call;
    return OV_StartDialog(unit, *dialog_->asdlgvar(), defaultButton_, mode);
}

void OV_DialogFactorOp::text(OV_WStrBuf& out) const {
    out.append(OV_TokenText(Token::Dialog)).append(L"(");
    dialog_->text(out);
    if (defaultButton_) {
        out.append(L", ");
        defaultButton_->text(out);
    }
    out.append(L")");
}
