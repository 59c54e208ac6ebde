// SPDX-License-Identifier: MIT
// Whole runs: any kind, any decimal separator and any two start texts, into a
// list that records every call and checks, while the run goes and after it,
// that the update bracket balances and the rows are what a run may leave.
//
// Input: byte 0 picks the kind, byte 1 the separator, the rest is the first
// start text, a newline, and the second start text.
#include "morvane/number_text.h"
#include "morvane/sequence.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborting ends the process by a signal, which libFuzzer takes as a crash, so it keeps the input
// that led here.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "run invariant broken: %s\n", what);
    std::abort();
}

void check(bool condition, const char* what) {
    if (!condition)
        fail(what);
}

constexpr int initialWidth = 750;

// Stands in for the real list and checks each call at the moment it is made, so a break in the
// order aborts inside the run. Its counters stay readable afterwards for the checks that need the
// whole run.
class RecordingList : public morvane::ResultList {
  public:
    std::vector<std::vector<std::string>> rows;
    int depth = 0;
    int bracketsOpened = 0;
    int bracketsClosed = 0;
    int widthRequests = 0;
    bool cleared = false;
    // Set by beginUpdate and by the operations that go through inBracket, but not by setWidth.
    // That is why a failed conversion is checked against widthRequests as well.
    bool touched = false;

    void beginUpdate() override {
        touched = true;
        ++depth;
        ++bracketsOpened;
    }
    void endUpdate() override {
        check(depth > 0, "endUpdate without an open bracket");
        --depth;
        ++bracketsClosed;
    }
    void clear() override {
        inBracket("clear");
        rows.clear();
        cleared = true;
    }
    int addRow() override {
        inBracket("addRow");
        check(cleared, "a row added before the list was cleared");
        // With this check just the last row can ever be short of three cells, which is the state a
        // failed division leaves behind.
        check(rows.empty() || rows.back().size() == 3, "a row added after an unfinished one");
        rows.emplace_back();
        return static_cast<int>(rows.size()) - 1;
    }
    void addCell(int row, std::string_view text) override {
        inBracket("addCell");
        check(row == static_cast<int>(rows.size()) - 1,
              "a cell added to a row other than the last");
        check(rows.back().size() < 3, "a fourth cell");
        rows.back().emplace_back(text);
    }
    int count() const override { return static_cast<int>(rows.size()); }
    void deleteRow(int row) override {
        inBracket("deleteRow");
        check(row >= 0 && row < count(), "deleteRow out of range");
        rows.erase(rows.begin() + row);
    }
    int width() const override { return width_; }
    void setWidth(int width) override {
        // The width may change only at depth 0, so before the bracket opens or after it has
        // closed.
        check(depth == 0, "width set inside the bracket");
        ++widthRequests;
        width_ = width;
    }

  private:
    void inBracket(const char* operation) {
        touched = true;
        if (depth == 0)
            fail(operation);
    }
    int width_ = initialWidth;
};

char16_t separatorOf(std::uint8_t selector) {
    // ASCII as it is, then characters of two and of three UTF-8 bytes.
    if (selector < 0x80)
        return selector;
    // 0x80 to 0xBF become U+0680 to U+06BF, two bytes in UTF-8; 0xC0 to 0xFF become U+20C0 to
    // U+20FF, three bytes. Neither range touches the surrogates.
    return static_cast<char16_t>(selector < 0xC0 ? 0x0600 + selector : 0x2000 + selector);
}

bool isTermText(std::string_view text) {
    // The sign is taken off first, so the limit counts digits alone: 19 is the length of
    // 9223372036854775807, the largest signed 64-bit value. "0" passes and "07" does not.
    const std::string_view digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    if (digits.empty() || digits.size() > 19 || (digits.size() > 1 && digits[0] == '0'))
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The kind and the separator need a byte each; the two texts may both be empty.
    if (size < 2)
        return 0;
    const morvane::TSequenceKind kind =
        morvane::allSequenceKinds[data[0] % morvane::allSequenceKinds.size()];
    const char16_t separator = separatorOf(data[1]);
    const std::string_view texts(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t newline = texts.find('\n');
    // Without a newline find gives npos, so the first text takes everything and the second is
    // empty.
    const std::string_view first = texts.substr(0, newline);
    const std::string_view second =
        newline == std::string_view::npos ? std::string_view() : texts.substr(newline + 1);

    // Rows of an earlier run, which a run must replace and a failed
    // conversion must leave alone.
    RecordingList list;
    const std::vector<std::vector<std::string>> earlier(3, {"stale", "stale", "stale"});
    // Assigned directly and not through addRow, so touched and cleared are still false when the
    // run starts.
    list.rows = earlier;

    const std::optional<morvane::RunError> error =
        morvane::RunSequence(kind, first, second, list, separator);
    const auto& AV = morvane::AV;
    check(list.depth == 0, "the bracket is still open after the run");

    if (error && error->kind == morvane::RunErrorKind::EConvertError) {
        check(!list.touched && list.widthRequests == 0, "a failed conversion touched the list");
        check(list.rows == earlier, "a failed conversion changed the rows");
        // Two entries remain, one for each start value. The second is 0 whichever text failed, and
        // the first keeps its value if its own text could be converted.
        check(AV.size() == 2 && AV[1] == 0, "AV after a failed conversion");
        const auto firstValue = morvane::StrToInt(first);
        const bool firstFailed = !firstValue;
        check(firstFailed ? AV[0] == 0 : AV[0] == *firstValue, "AV[0] after a failed conversion");
        check(error->message == morvane::convertErrorMessage(firstFailed ? first : second),
              "the conversion error names the wrong text");
        return 0;
    }

    check(list.bracketsOpened == 1 && list.bracketsClosed == 1, "not exactly one bracket");
    const std::size_t rowCount = list.rows.size();
    check(rowCount <= 197, "more than 197 rows");
    // Conversion errors have returned above, so an error still present here comes from a division.
    const bool divisionFailed = error.has_value();
    for (std::size_t i = 0; i < rowCount; ++i) {
        const auto& row = list.rows[i];
        // The row is added before its cells are, so a division that fails leaves its row empty and
        // last.
        if (divisionFailed && i + 1 == rowCount) {
            check(row.empty(), "the failed row has cells");
            break;
        }
        check(row.size() == 3, "a row without exactly three cells");
        check(row[0] != "stale", "rows of an earlier run remain");
        check(isTermText(row[1]), "the term cell is not a term text");
    }

    if (divisionFailed) {
        // AV holds the two start values and one term for each row, the failed one included: a
        // failure at k = 2 leaves one row and three entries.
        check(rowCount >= 1 && AV.size() == rowCount + 2, "AV after a failed division");
        check(list.widthRequests == 0, "the width was requested after a failed division");
        check(error->message == (error->kind == morvane::RunErrorKind::EZeroDivide
                                     ? "Floating point division by zero"
                                     : "Invalid floating point operation"),
              "the division error's message");
        return 0;
    }

    // The loop ran up to K = AV.size() - 1 and removed the row of K.
    const std::size_t lastK = AV.size() - 1;
    // With six entries lastK is 5 and the rows left are those of k = 2, 3 and 4, so 3 + 3 = 6.
    check(rowCount + 3 == AV.size(), "the rows are not k = 2 ... K - 1");
    for (std::size_t k = 2; k < lastK; ++k)
        check(AV[k] >= 0, "the run went on past a negative term");
    // The last term is the one whose row was removed, so it alone may be negative, unless the run
    // ended at the cap for its kind.
    check(AV[lastK] < 0 || static_cast<int>(lastK) == morvane::rowCap(kind),
          "the run stopped neither at a negative term nor at the row cap");
    check(list.widthRequests == 1 && list.width() == initialWidth - 1, "the width request");
    return 0;
}
