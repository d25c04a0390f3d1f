// The dispatch objects that stand for module instances before COM callers. The host layer makes them.
#pragma once

#include "base/com_object.h"
#include "engine/core/type_id.h"

#include <cstring>
#include <string_view>

class OV_CodeImp;
class OV_Macro;
class OV_Macroobject;
class OV_UserBlock;
struct _Box;

enum class ModuleInstanceKind : int {
    Delegate = -3, // stands for one procedure of the instance
    Own = -2,      // of an instance that the engine already holds
    Created = -1,  // of an instance that has just been created
    Default = 0,
    New = 1, // of a further instance of the same module
};

// What the engine may know of such an object. It is recognised by its function table, so that a script can call
// another script's object without QueryInterface, a lock or IDispatch.
class InstanceDispatch : public ComObject<IDispatch> {
public:
    // Null unless the object, which may be null, is one of this unit's. No reference is added.
    static InstanceDispatch* from(const OV_CodeImp& unit, IUnknown* object) {
        if (!object || tableOf(object) != table_.load(std::memory_order_relaxed)) return nullptr;
        auto* dispatch = static_cast<InstanceDispatch*>(static_cast<IDispatch*>(object));
        return dispatch->unit_ == &unit ? dispatch : nullptr;
    }

    // Null once the object is detached.
    OV_Macroobject* instance() const { return instance_; }
    // The procedure that a delegate stands for; null for any other object.
    OV_UserBlock* key() const { return key_; }

protected:
    InstanceDispatch(const OV_CodeImp& unit, OV_Macroobject& instance, OV_UserBlock* key)
        : unit_(&unit), instance_(&instance), key_(key) {}
    // For the constructor of the one class that derives from this.
    void announcetable() {
        if (!table_.load(std::memory_order_relaxed)) table_ = tableOf(unknown());
    }

    const OV_CodeImp* const unit_; // only ever compared
    OV_Macroobject* instance_;
    OV_UserBlock* const key_;

private:
    static const void* tableOf(const void* object) {
        const void* table;
        std::memcpy(&table, object, sizeof table);
        return table;
    }

    static inline std::atomic<const void*> table_ = nullptr;
};

// The instance behind an object of this unit that is no delegate; otherwise null.
inline OV_Macroobject* OV_InstanceFromDisp(const OV_CodeImp& unit, IUnknown* object) {
    const InstanceDispatch* dispatch = InstanceDispatch::from(unit, object);
    return dispatch && !dispatch->key() ? dispatch->instance() : nullptr;
}

// Null on failure.
ComPtr<IDispatch> OV_GetModuleInstance(OV_Macroobject& instance, ModuleInstanceKind kind, OV_UserBlock* key = nullptr);
// Cuts such an object loose: it takes itself out of the instance's `macrodisp` or `delegates`, and lets go of it.
void OV_DetachModuleInstance(IDispatch& dispatch);
// The managed delegate for a script delegate, of a delegate type or for an event. It is kept with the script delegate.
ComPtr<_Box> OV_DelegateNetBox(IDispatch& delegate, TypeId type);
ComPtr<_Box> OV_DelegateEventBox(IDispatch& delegate, _Box* source, std::wstring_view event);
// Releases the managed delegate that was made for a script delegate.
void OV_DelegateNetRelease(IDispatch& delegate);

// Called as a procedure's body is about to be compiled: binds it to the prototype, if any, that its module's macrosite
// or project has under its fullnametext. Raises when the two do not fit.
void OV_BindProcedure(OV_UserBlock& procedure);
// The module's code is about to go.
void OV_UnbindProcedures(OV_Macro& module);

struct SinkHandler {
    OV_UserBlock* procedure = nullptr;
    OV_Macroobject* instance = nullptr;
};

// The script procedure that handles an event, when the sink is one of this unit's own; otherwise no procedure.
SinkHandler OV_SinkHandlerFromDisp(OV_CodeImp& unit, IDispatch& sink, DISPID event);
