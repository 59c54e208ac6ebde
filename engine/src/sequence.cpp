// SPDX-License-Identifier: MIT
#include "morvane/sequence.h"

#include "morvane/extended.h"
#include "morvane/ratio_text.h"
#include "morvane/start_value.h"
#include "morvane/term_text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace morvane {

std::vector<std::int64_t> AV;

namespace {

// Two's-complement wrap without signed overflow.
std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// The most formula pieces of any kind's row (root 6's six).
constexpr std::size_t maxFormulaPieces = [] {
    std::size_t most = 2; // the three-step kind's
    for (const SequenceKindFacts& facts : sequenceKinds)
        most = std::max(most, static_cast<std::size_t>(facts.previous + facts.beforePrevious));
    return most;
}();

// A row names its terms by index into AV.
struct Row {
    std::size_t dividend;
    std::size_t divisor;
    std::size_t termColumn;
    bool termColumnAddsThreeBack; // the three-step kind from row 4 on
    std::array<std::size_t, maxFormulaPieces> formula;
    std::size_t pieces;
};

Row rowOf(const SequenceKindFacts& facts, std::size_t k) {
    Row row{};
    row.dividend = k;
    row.termColumn = k;
    if (!facts.threeStep) {
        row.divisor = k - 1;
        const auto previous = static_cast<std::size_t>(facts.previous);
        row.pieces = previous + static_cast<std::size_t>(facts.beforePrevious);
        std::fill_n(row.formula.begin(), previous, k - 1);
        std::fill(row.formula.begin() + previous, row.formula.begin() + row.pieces, k - 2);
        return row;
    }
    // Ratio and term column switch at k = 4, the formula one row earlier.
    const bool reachesBack = k >= 4;
    row.divisor = reachesBack ? k - 3 : k - 1;
    row.termColumnAddsThreeBack = reachesBack;
    row.formula = {k, k >= 3 ? k - 3 : k - 1};
    row.pieces = 2;
    return row;
}

// The texts of the last four terms: each term is written once per run,
// however many formula pieces show it.
class TermTexts {
  public:
    void write(std::size_t k) {
        Slot& slot = slots_[k % slots_.size()];
        slot.length =
            static_cast<std::size_t>(intToStrTo(slot.text.data(), AV[k]) - slot.text.data());
    }
    std::string_view operator[](std::size_t k) const {
        const Slot& slot = slots_[k % slots_.size()];
        return {slot.text.data(), slot.length};
    }
    // Writes the text of term k at out, which has room for termTextCapacity
    // bytes: the whole slot in one fixed-size move; returns the text's end.
    char* copyTo(char* out, std::size_t k) const {
        const Slot& slot = slots_[k % slots_.size()];
        std::memcpy(out, slot.text.data(), termTextCapacity);
        return out + slot.length;
    }

  private:
    struct Slot {
        std::array<char, termTextCapacity> text;
        std::size_t length = 0;
    };
    std::array<Slot, 4> slots_{};
};

// Converts the first start text, then the second, into AV[0] and AV[1].
std::optional<RunError> loadStartValues(std::string_view firstText, std::string_view secondText) {
    AV.assign(2, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string_view text = i == 0 ? firstText : secondText;
        const std::optional<std::int32_t> start = StrToInt(text);
        if (!start)
            return RunError{RunErrorKind::EConvertError, convertErrorMessage(text)};
        AV[i] = *start;
    }
    return std::nullopt;
}

// AV[k]: the kind's addends in their order, each addition wrapping.
std::int64_t nextTerm(const SequenceKindFacts& facts, std::size_t k) {
    std::int64_t term = 0;
    for (int i = 0; i < facts.previous; ++i)
        term = wrappingAdd(term, AV[k - 1]);
    for (int i = 0; i < facts.beforePrevious; ++i)
        term = wrappingAdd(term, AV[k - 2]);
    return term;
}

// The term texts of the formula pieces joined by "+"; returns the end.
char* writeFormula(char* out, const Row& row, const TermTexts& texts) {
    for (std::size_t i = 0; i < row.pieces; ++i) {
        if (i > 0)
            *out++ = '+';
        out = texts.copyTo(out, row.formula[i]);
    }
    return out;
}

// The ratio, term and formula cells of row k.
void addCells(ResultList& list, int itm, const Row& row, const TermTexts& texts,
              char32_t decimalSeparator) {
    char ratioText[ratioTextCapacity];
    list.addCell(itm, {ratioText, ratioTextTo(ratioText, AV[row.dividend], AV[row.divisor],
                                              decimalSeparator)});
    if (row.termColumnAddsThreeBack) {
        char termText[termTextCapacity];
        const std::int64_t sum = wrappingAdd(AV[row.termColumn], AV[row.termColumn - 3]);
        list.addCell(itm, {termText, intToStrTo(termText, sum)});
    } else {
        list.addCell(itm, texts[row.termColumn]);
    }
    // The pieces of at most 20 characters and the "+" between them; each
    // piece's 20-byte move ends within it.
    char formula[maxFormulaPieces * termTextCapacity + maxFormulaPieces - 1];
    list.addCell(itm, {formula, writeFormula(formula, row, texts)});
}

} // namespace

std::string_view kindName(TSequenceKind kind) {
    return kindFacts(kind).name;
}

std::optional<TSequenceKind> kindFromName(std::string_view name) {
    for (TSequenceKind kind : allSequenceKinds)
        if (kindName(kind) == name)
            return kind;
    return std::nullopt;
}

int rowCap(TSequenceKind kind) {
    return kindFacts(kind).rowCap;
}

void releaseTermStore() {
    AV.clear();
    AV.shrink_to_fit();
}

std::optional<RunError> RunSequence(TSequenceKind kind, std::string_view firstText,
                                    std::string_view secondText, ResultList& list,
                                    char32_t decimalSeparator) {
    const SequenceKindFacts& facts = kindFacts(kind);
    if (std::optional<RunError> error = loadStartValues(firstText, secondText))
        return error;

    TermTexts texts;
    texts.write(0);
    texts.write(1);
    int X = 2;
    list.beginUpdate();
    list.clear();
    for (;;) {
        const auto k = static_cast<std::size_t>(X);
        AV.push_back(nextTerm(facts, k));
        ++X;

        const int itm = list.addRow();
        const Row row = rowOf(facts, k);
        texts.write(k);
        if (AV[row.divisor] == 0) { // the division fails: divideTerms says how
            const RunErrorKind error = divideTerms(AV[row.dividend], 0).error;
            list.endUpdate();
            return RunError{error, std::string(floatErrorMessage(error))};
        }
        addCells(list, itm, row, texts, decimalSeparator);

        if (X > facts.rowCap || AV[k] < 0)
            break;
    }
    list.deleteRow(list.count() - 1);
    list.endUpdate();
    list.setWidth(list.width() - 1);
    return std::nullopt;
}

} // namespace morvane
