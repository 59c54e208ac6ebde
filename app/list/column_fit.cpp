// SPDX-License-Identifier: MIT
#include "list/column_fit.h"

#include <algorithm>

// Starts from the declared widths and, where a text would not fit, widens the ratio column to its
// need, then takes spare pixels for the formula from the term column before the ratio.
ColumnWidths fitColumnWidths(int room, const ColumnNeeds& needs, bool declaredRoom) {
    ColumnWidths fit;
    fit.formula = room - fit.ratio - fit.term;
    if (declaredRoom || (fit.formula >= needs.formula && needs.ratio <= fit.ratio))
        return fit;
    fit.ratio = std::max(fit.ratio, needs.ratio);
    // What a column can give up above `least`, up to what is still lacking.
    int lacking = needs.formula - (room - fit.ratio - fit.term);
    const auto giveUp = [&lacking](int& width, int least) {
        // With width 350, least 300 and 80 lacking, the column gives 50 and 30 stay lacking.
        const int share = std::clamp(width - least, 0, std::max(lacking, 0));
        width -= share;
        lacking -= share;
    };
    giveUp(fit.term, needs.term);
    giveUp(fit.ratio, needs.ratio);
    fit.formula = room - fit.ratio - fit.term;
    if (fit.formula < 0) {
        // The overdraft alone is now what is lacking, so the term is cut no more than it must be.
        lacking = -fit.formula;
        giveUp(fit.term, std::min(needs.termLeast, needs.term));
        fit.formula = std::max(room - fit.ratio - fit.term, 0);
    }
    return fit;
}
