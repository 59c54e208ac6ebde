// SPDX-License-Identifier: MIT
#include "help/kind_formulas.h"

namespace {

// "2a(k−1)", or "a(k−1)" for a factor of 1.
QString term(int factor, int back) {
    const QString factorText = factor == 1 ? QString() : QString::number(factor);
    return factorText + QStringLiteral("a(k\u2212%1)").arg(back);
}

// The whole root of `radicand`, or -1 for none.
long long wholeRoot(unsigned radicand) {
    // The wide type keeps root * root from wrapping round for a radicand near the top of its
    // range. For 5 the squares 0, 1 and 4 miss and 9 ends the loop.
    for (unsigned long long root = 0; root * root <= radicand; ++root)
        if (root * root == radicand)
            return static_cast<long long>(root);
    return -1;
}

} // namespace

QString recurrenceText(const morvane::SequenceKindFacts& facts) {
    QString rule = QStringLiteral("a(k) = ") + term(facts.previous, 1);
    // Only this term can be left out; the previous term is written whatever its factor.
    if (facts.beforePrevious > 0)
        rule += QStringLiteral(" + ") + term(facts.beforePrevious, 2);
    return rule;
}

QString limitFormText(const morvane::SequenceKindFacts& facts) {
    const QString root = QStringLiteral("\u221A%1").arg(facts.limitRadicand);
    QString form =
        facts.limitOffset == 0 ? root : QStringLiteral("%1 + %2").arg(facts.limitOffset).arg(root);
    if (facts.limitDivisor != 1)
        form = QStringLiteral("(%1) / %2").arg(form).arg(facts.limitDivisor);
    // The value is added only when it is a whole number: offset 1, radicand 9 and divisor 2 give
    // (1 + 3) / 2 = 2, while offset 2 leaves a remainder and adds nothing.
    if (const long long whole = wholeRoot(facts.limitRadicand);
        whole >= 0 && (facts.limitOffset + whole) % facts.limitDivisor == 0)
        form += QStringLiteral(" = %1").arg((facts.limitOffset + whole) / facts.limitDivisor);
    return form;
}
