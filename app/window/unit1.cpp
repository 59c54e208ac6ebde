// SPDX-License-Identifier: MIT
#include "window/unit1.h"

#include "chart/convergence_window.h"
#include "window/error_report.h"
#include "window/field_history.h"
#include "common/file_save.h"
#include "window/key_filter.h"
#include "morvane/decimal_separator.h"
#include "morvane/table_text.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QRegularExpression>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <limits>

TForm1* Form1 = nullptr;

namespace {

// The menu bar watches its window for a tap of Alt (its shortcut override,
// then its release) and answers by entering keyboard mode, which has no
// other public door; the tap is handed to that watch directly. The events
// carry the modifiers held before each key, as a keyboard's do: an Alt key
// event reports them toggled by itself, and the watch wants Alt held after
// the press.
void tapAlt(QObject* menuBar, QObject* window) {
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    menuBar->eventFilter(window, &press);
    menuBar->eventFilter(window, &release);
}

constexpr int clientWidth = 1115;
constexpr int clientHeight = 761;
constexpr int topBarHeight = 25;
constexpr int bottomBarHeight = 50;
constexpr int fieldWidth = 100;
constexpr int fieldHeight = 23;

// The family that draws a font's Hebrew letters: where the named face is not
// installed, the substitute fontconfig picks for Hebrew. Empty if none does.
QString hebrewFamily(const QFont& font) {
    QTextLayout layout(QStringLiteral("א"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.constFirst().rawFont().familyName();
}

// The window's faces are not on Linux. Naming them still lets fontconfig pick
// its substitute for Hebrew; the family is never left empty, since an empty
// one resolves to a symbol font that draws digits as dingbats. Each name is
// looked up once, for Hebrew, and every font of that name asks for the family
// found: for a name that is not installed Qt runs fontconfig's sorted fallback
// search once per script the text uses (Common and Hebrew here), while an
// installed family is matched at once for every script.
QFont faceFont(const QString& family, int pixelHeight, bool bold = false) {
    static QHash<QString, QString> substitutes;
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    auto substitute = substitutes.constFind(family);
    if (substitute == substitutes.cend()) {
        const QString found = hebrewFamily(font);
        substitute = substitutes.insert(family, found.isEmpty() ? family : found);
    }
    font.setFamily(*substitute);
    return font;
}

template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The six run commands in the order of their menu, which is also the order in
// which the hidden buttons stack from the right edge. Each handler serves one
// menu item and one hidden button; the handler numbers do not follow the
// roots.
struct RunCommand {
    morvane::TSequenceKind kind;
    void (TForm1::*handler)(QObject*);
    QAction* TForm1::*item;
    const char* itemName;
    const char16_t* itemCaption;
    QToolButton* TForm1::*button;
    const char* buttonName;
    const char16_t* buttonCaption;
};

// clang-format off
constexpr RunCommand runCommands[] = {
    {morvane::skRoot2, &TForm1::SpeedButton2Click, &TForm1::N21, "N21", u"שורש 2 (פל)",
     &TForm1::SpeedButton2, "SpeedButton2", u"מצע איברים (פל :שורש 2)"},
    {morvane::skRoot3, &TForm1::SpeedButton3Click, &TForm1::N31, "N31", u"שורש 3",
     &TForm1::SpeedButton3, "SpeedButton3", u"מצע איברים (שורש 3)"},
    {morvane::skRoot4, &TForm1::SpeedButton5Click, &TForm1::N41, "N41", u"שורש 4 (בינארי)",
     &TForm1::SpeedButton5, "SpeedButton5", u"מצע איברים (שורש 4:בינארי)"},
    {morvane::skRoot5, &TForm1::SpeedButton6Click, &TForm1::N51, "N51", u"שורש 5",
     &TForm1::SpeedButton6, "SpeedButton6", u"מצע איברים (שורש 5)"},
    {morvane::skRoot6, &TForm1::SpeedButton4Click, &TForm1::N61, "N61", u"שורש 6",
     &TForm1::SpeedButton4, "SpeedButton4", u"מצע איברים (שורש 6)"},
    {morvane::skPhi,   &TForm1::SpeedButton1Click, &TForm1::N4,  "N4",  u"פי (פיבונאצי)",
     &TForm1::SpeedButton1, "SpeedButton1", u"מצע איברים (פיבונצ'י - פי)"},
};
// clang-format on

morvane::TSequenceKind kindOf(void (TForm1::*handler)(QObject*)) {
    const auto* command =
        std::find_if(std::begin(runCommands), std::end(runCommands),
                     [handler](const RunCommand& c) { return c.handler == handler; });
    Q_ASSERT(command != std::end(runCommands));
    return command->kind;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("חישוב יחסי גדילה דינאמיים"));
    setLayoutDirection(Qt::RightToLeft);
    setFont(faceFont(QStringLiteral("Tahoma"), 11));

    Panel3 = named(new QFrame(this), "Panel3");
    setCentralWidget(Panel3);
    FLV = named(new ResultListView(Panel3), "FLV");
    FLV->setFont(faceFont(QStringLiteral("EFT_NewLetter"), 24));
    FLV->setAccessibleName(QStringLiteral("תוצאות"));
    buildTopBar();
    buildBottomBar();

    auto* layout = new QVBoxLayout(Panel3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel4);
    layout->addWidget(FLV, 1);
    layout->addWidget(Panel1);
    setTabOrder(FLV, Edit1);
    setTabOrder(Edit1, Edit2);

    buildMenu();
    buildConvergenceChartAction();
    buildListMenu();
    resize(clientWidth, clientHeight + MainMenu1->sizeHint().height());
    readDecimalSeparator();
}

void TForm1::buildTopBar() {
    Panel4 = named(new QFrame(Panel3), "Panel4");
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel4->setLineWidth(1);
    Panel4->setFixedHeight(topBarHeight);
    Panel4->setFont(faceFont(QStringLiteral("EFT_NewLetter"), 19, true));

    // Packed at the left end of the bar inside its bevel, not mirrored: read
    // from the right, the label comes first, then Edit2, then Edit1.
    const auto makeField = [this](const char* name, const QString& text, const QString& spoken) {
        auto* field = named(new QLineEdit(text, Panel4), name);
        field->setFrame(false);
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setAccessibleName(spoken);
        // Digits read left to right, against the right edge.
        field->setLayoutDirection(Qt::LeftToRight);
        field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        boundUndoHistory(field);
        return field;
    };
    Edit1 = makeField("Edit1", QStringLiteral("0"), QStringLiteral("האיבר הראשון ברצף"));
    Edit2 = makeField("Edit2", QStringLiteral("1"), QStringLiteral("האיבר השני ברצף"));
    Edit1->setGeometry(1, 1, fieldWidth, fieldHeight);
    Edit2->setGeometry(1 + fieldWidth, 1, fieldWidth, fieldHeight);

    Label1 = named(new QLabel(QStringLiteral("התחל רצף:"), Panel4), "Label1");
    Label1->setFont(faceFont(QStringLiteral("EFT_NewLwtter Heavy"), 19));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    Label1->setGeometry(1 + 2 * fieldWidth, 1, Label1->sizeHint().width(), fieldHeight);

    auto* filter = new KeyPressFilter(
        [this](QObject* sender, QChar& key) { Edit2KeyPress(sender, key); }, this);
    filter->watch(Edit1);
    filter->watch(Edit2);
}

void TForm1::buildBottomBar() {
    Panel1 =
        named(new QLabel(QStringLiteral("© כל הזכויות שמורות למפתחי Morvane"), Panel3), "Panel1");
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFixedHeight(bottomBarHeight);
    Panel1->setFont(faceFont(QStringLiteral("EFT_NewLetterType Light"), 21));

    // Hidden: the menu items carry their commands.
    const auto makeButton = [this](const char* name, const QString& caption) {
        auto* button = named(new QToolButton(Panel1), name);
        button->setText(caption);
        button->setFont(faceFont(QStringLiteral("EFT_NewLetter"), 15, true));
        button->setFixedSize(190, bottomBarHeight);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        return button;
    };
    for (const RunCommand& command : runCommands) {
        QToolButton* button =
            makeButton(command.buttonName, QString::fromUtf16(command.buttonCaption));
        this->*command.button = button;
        bind(button, command.handler);
    }
}

void TForm1::buildMenu() {
    MainMenu1 = named(menuBar(), "MainMenu1");
    MainMenu1->setAccessibleName(QStringLiteral("תפריט ראשי"));
    N1 = named(MainMenu1->addMenu(QStringLiteral("פעולות")), "N1");
    N2 = named(N1->addAction(QStringLiteral("נקה תוצאות")), "N2");
    N3 = named(MainMenu1->addMenu(QStringLiteral("מצע איברים")), "N3");
    bind(N2, &TForm1::N2Click);
    for (const RunCommand& command : runCommands) {
        QAction* item =
            named(N3->addAction(QString::fromUtf16(command.itemCaption)), command.itemName);
        this->*command.item = item;
        bind(item, command.handler);
    }
    for (QMenu* menu : {N1, N3}) {
        menu->setAccessibleName(menu->title());
        // A pop-up is a window of its own: it does not inherit the direction.
        menu->setLayoutDirection(Qt::RightToLeft);
    }

    // Keyboard access to the menu bar, as on other desktops: F10 opens the
    // first menu with the menu bar in the keyboard mode that a tap of Alt
    // starts, so that Left and Right move between the menus with the focus
    // kept in the menu bar, and Escape gives it back to the window.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this, [this] {
        if (!MainMenu1->hasFocus())
            tapAlt(MainMenu1, this);
        MainMenu1->setActiveAction(N1->menuAction());
    });
}

// Beyond the two menus: the chart window, opened from the list's context menu
// or by its shortcut anywhere in the window. Nothing of the chart is built
// before the first time.
void TForm1::buildConvergenceChartAction() {
    convergenceChartAction =
        named(new QAction(QStringLiteral("גרף התכנסות"), this), "convergenceChartAction");
    convergenceChartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    convergenceChartAction->setShortcutContext(Qt::WindowShortcut);
    addAction(convergenceChartAction);
    connect(convergenceChartAction, &QAction::triggered, this,
            [this] { openConvergenceChart(*this); });
}

void TForm1::buildListMenu() {
    const auto makeAction = [this](const char* name, const QString& text,
                                   const QList<QKeySequence>& keys) {
        auto* action = named(new QAction(text, FLV), name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        FLV->addAction(action);
        return action;
    };
    copyRows =
        makeAction("copyRows", QStringLiteral("העתק"),
                   {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    selectAllRows = makeAction("selectAllRows", QStringLiteral("בחר הכל"),
                               {QKeySequence(Qt::CTRL | Qt::Key_A)});
    saveCsv = makeAction("saveCsv", QStringLiteral("שמור כ-CSV…"), {});
    connect(copyRows, &QAction::triggered, this, &TForm1::copySelectedRows);
    connect(selectAllRows, &QAction::triggered, FLV, &QTreeWidget::selectAll);
    connect(saveCsv, &QAction::triggered, this, &TForm1::saveCsvAs);

    listMenu_ = named(new QMenu(FLV), "listContextMenu");
    // A pop-up is a window of its own: it does not inherit the direction.
    listMenu_->setLayoutDirection(Qt::RightToLeft);
    listMenu_->addActions({copyRows, selectAllRows, saveCsv, convergenceChartAction});

    // Right click and the Menu key; Shift+F10 as on other desktops.
    FLV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLV, &QWidget::customContextMenuRequested, this, &TForm1::showListMenu);
    auto* keyboardMenu = new QAction(FLV);
    keyboardMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    keyboardMenu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    FLV->addAction(keyboardMenu);
    connect(keyboardMenu, &QAction::triggered, this, [this] {
        const QRect current = FLV->visualItemRect(FLV->currentItem());
        showListMenu(current.isValid() ? current.center() : FLV->viewport()->rect().center());
    });

    connect(FLV, &QTreeWidget::itemSelectionChanged, this, &TForm1::updateListActions);
    // Rows change only inside the update bracket: once per run or clear.
    connect(FLV, &ResultListView::updatesEnded, this, &TForm1::updateListActions);
    updateListActions();
}

void TForm1::updateListActions() {
    const bool hasRows = FLV->topLevelItemCount() > 0;
    copyRows->setEnabled(hasRows && FLV->selectionModel()->hasSelection());
    selectAllRows->setEnabled(hasRows);
    saveCsv->setEnabled(hasRows);
}

void TForm1::showListMenu(const QPoint& viewportPos) {
    updateListActions();
    listMenu_->popup(FLV->viewport()->mapToGlobal(viewportPos));
}

void TForm1::copySelectedRows() {
    const std::string text = morvane::tableText(FLV->rowCells(ResultListView::Rows::Selected),
                                                morvane::TableFormat::TabSeparated);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

QString TForm1::suggestedCsvName() const {
    // Characters that file names or shells handle badly become "_".
    static const QRegularExpression unsafe(QStringLiteral("[^0-9A-Za-z$+-]"));
    const ListedRun run = listedRun_.value_or(ListedRun{morvane::skPhi, {}, {}, U'.'});
    QString first = run.first;
    QString second = run.second;
    return QStringLiteral("morvane-%1-%2-%3.csv")
        .arg(QString::fromUtf8(morvane::kindName(run.kind).data()),
             first.replace(unsafe, QStringLiteral("_")),
             second.replace(unsafe, QStringLiteral("_")));
}

bool TForm1::saveCsvTo(const QString& fileName) {
    const std::string text =
        morvane::tableText(FLV->rowCells(ResultListView::Rows::All), morvane::TableFormat::Csv);
    return saveFile(this, fileName, QByteArray::fromStdString(text));
}

void TForm1::saveCsvAs() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fileName = QFileDialog::getSaveFileName(
        this, QStringLiteral("שמירת התוצאות כ-CSV"), QDir(folder).filePath(suggestedCsvName()),
        QStringLiteral("CSV (*.csv)"));
    if (!fileName.isEmpty())
        saveCsvTo(fileName);
}

void TForm1::bind(QAction* item, Handler handler) {
    connect(item, &QAction::triggered, this,
            [this, item, handler] { runHandler(this, [&] { (this->*handler)(item); }); });
}

void TForm1::bind(QToolButton* button, Handler handler) {
    connect(button, &QToolButton::clicked, this,
            [this, button, handler] { runHandler(this, [&] { (this->*handler)(button); }); });
}

void TForm1::runSequence(morvane::TSequenceKind kind) {
    const QByteArray first = Edit1->text().toUtf8();
    const QByteArray second = Edit2->text().toUtf8();
    auto error = morvane::RunSequence(kind, {first.constData(), std::size_t(first.size())},
                                      {second.constData(), std::size_t(second.size())},
                                      FLV->items(), decimalSeparator_);
    // A start text that is no integer leaves the list, and the chart, as they were.
    if (!error || error->kind != morvane::RunErrorKind::EConvertError) {
        listedRun_ = ListedRun{kind, Edit1->text(), Edit2->text(), decimalSeparator_};
        emit resultsChanged();
    }
    if (error)
        throw HandlerError(std::move(error->message));
}

void TForm1::readDecimalSeparator() {
    decimalSeparator_ = morvane::environmentDecimalSeparator();
}

void TForm1::SpeedButton1Click(QObject*) {
    runSequence(kindOf(&TForm1::SpeedButton1Click));
}

void TForm1::Edit2KeyPress(QObject*, QChar& key) {
    if (key == u'\b' || (key >= u'0' && key <= u'9'))
        return;
    key = QChar(u'\0');
}

void TForm1::SpeedButton2Click(QObject*) {
    runSequence(kindOf(&TForm1::SpeedButton2Click));
}

void TForm1::SpeedButton3Click(QObject*) {
    runSequence(kindOf(&TForm1::SpeedButton3Click));
}

void TForm1::SpeedButton4Click(QObject*) {
    runSequence(kindOf(&TForm1::SpeedButton4Click));
}

void TForm1::SpeedButton5Click(QObject*) {
    runSequence(kindOf(&TForm1::SpeedButton5Click));
}

void TForm1::FormShow(QObject*) {
    // Applied to the window that is about to be shown maximized: the wider
    // size and the position are what it restores to.
    resize(width() + 150, height());
    move(1, 1);
    frameToPlace_ = true;
    shownSize_ = size();
}

void TForm1::SpeedButton6Click(QObject*) {
    runSequence(kindOf(&TForm1::SpeedButton6Click));
}

void TForm1::N2Click(QObject*) {
    ListViewItems& items = FLV->items();
    items.beginUpdate();
    items.clear();
    items.endUpdate();
    listedRun_.reset();
    emit resultsChanged();
}

void TForm1::showEvent(QShowEvent* event) {
    // Only a show by the program, not the window system's un-minimizing.
    if (!event->spontaneous()) {
        // The declared client area lies below the menu bar as the theme
        // has sized it, known only now.
        MainMenu1->ensurePolished();
        resize(width(), clientHeight + MainMenu1->sizeHint().height());
        runHandler(this, [this] { FormShow(this); });
    }
    QMainWindow::showEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    if (event->type() == QEvent::WindowStateChange)
        placeFrameOnFirstRestore();
    QMainWindow::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeFrameOnFirstRestore();
}

void TForm1::placeFrameOnFirstRestore() {
    // The on-show position is that of the window's outer edges, but the
    // frame's size is known only once the window manager has framed the
    // window, and it keeps the client area where it was asked to be. So
    // when the window is first restored to its on-show size, its frame,
    // not its client area, goes to 1, 1, and the title bar is on the screen.
    if (!frameToPlace_ || windowState() != Qt::WindowNoState || size() != shownSize_ ||
        !windowHandle())
        return;
    frameToPlace_ = false;
    const QMargins frame = windowHandle()->frameMargins();
    windowHandle()->setPosition(1 + frame.left(), 1 + frame.top());
}
