#pragma once

#include "platform/MotionPreference.hpp"

// The desktop's animation setting as the test sets it.
class FakeMotionPreference final : public MotionPreference {
public:
    bool reducesMotion() const override { return m_reduced; }
    void setReduced(bool reduced)
    {
        if (m_reduced == reduced)
            return;
        m_reduced = reduced;
        emit reducesMotionChanged();
    }

private:
    bool m_reduced = false;
};
