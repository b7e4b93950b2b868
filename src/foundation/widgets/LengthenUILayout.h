#pragma once

#include "foundation/Prelude.h"

namespace foundation {

/// A list panel that hangs from the top of its anchors and grows downward, by rows or by any amount.
class LengthenUILayout : public Component {
public:
    /// In rows.
    int length = 0;
    /// The height of a row.
    int tabSpace = 0;

    void addOneObject();
    void addArbitaryObject(int expandSpace);
    void removeArbitaryObject(int expandSpace);

private:
    void OnCreate() override;
    void OnEnable() override { ExpandBy(0); }

    void ExpandBy(int space);
    void SetBottomOffset(float offset);

    float initialLength = 0;
    int expandTotalSpace = 0;
};

}  // namespace foundation
