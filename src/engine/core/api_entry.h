#pragma once

class OV_CodeImp;
class OV_Project;
class ThreadInfo;

// Open for the length of every call into a code unit: selects the unit and its default project on the calling thread.
// Frames nest, since a host may call back in from a callback.
class [[nodiscard]] ApiEntryFrame {
public:
    explicit ApiEntryFrame(OV_CodeImp& unit);
    ApiEntryFrame(const ApiEntryFrame&) = delete;
    ApiEntryFrame& operator=(const ApiEntryFrame&) = delete;
    ~ApiEntryFrame();

    // Whether the calling thread is not the unit's own.
    bool foreign() const { return foreign_; }

private:
    ThreadInfo& thread_;
    OV_CodeImp* savedunit_;
    OV_Project* savedproject_;
    bool foreign_;
};
