// What kind of input a line edit takes. Stored and answered; no rule of this library reads it.
// The value-and-decimals constructor sets LEIT_Double.
#pragma once

namespace velk {

enum LineEditInputType : int {
    LEIT_Text = 0,
    LEIT_Integer = 1,
    LEIT_Double = 2,
};

}  // namespace velk
