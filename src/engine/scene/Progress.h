#pragma once

namespace torvane {

/// Something that shows a percentage, which `progressTo` can drive.
class Progress {
public:
    float getPercent() const { return percent; }
    /// Clamped to 0..100.
    void setPercent(float value) { percent = value > 100 ? 100 : value > 0 ? value : 0; }

protected:
    explicit Progress(float percent) : percent(percent) {}
    ~Progress() = default;

private:
    float percent;
};

} // namespace torvane
