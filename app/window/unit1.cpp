// SPDX-License-Identifier: MIT
#include "window/unit1.h"

#include "common/engine_text.h"
#include "common/error_report.h"
#include "common/faces.h"
#include "common/interface_direction.h"
#include "common/kind_presentation.h"
#include "common/named.h"
#include "common/screen_fit.h"
#include "help/help_window.h"
#include "morvane/decimal_separator.h"
#include "morvane/utf8.h"
#include "window/field_history.h"
#include "window/key_filter.h"
#include "window/run_commands.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <limits>

TForm1* Form1 = nullptr;

namespace {

constexpr int clientWidth = 1115;
constexpr int clientHeight = 761;
constexpr int topBarHeight = 25;
constexpr int bottomBarHeight = 50;
constexpr int fieldWidth = 100;
constexpr int fieldHeight = 23;
constexpr int tooltipPixelHeight = 16;
// The design's form widens itself as it is shown: the formula column gets
// that much more room than the declared client width gives it.
constexpr int onShowWidening = 150;

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Dynamic growth ratio calculation"));
    setLayoutDirection(interfaceDirection());
    setFont(faceFont(QStringLiteral("Tahoma"), 11));
    // Tooltips are windows of their own in the application's font, which
    // without a desktop's settings is Qt's 9-point fallback (text about 9
    // pixels high). They show a cut cell's whole text or a point of the
    // chart: in the window's face at a reading size, 12 points.
    QToolTip::setFont(faceFont(QStringLiteral("Tahoma"), tooltipPixelHeight));

    Panel3 = named(new QFrame(this), "Panel3");
    setCentralWidget(Panel3);
    FLV = named(new ResultListView(Panel3), "FLV");
    FLV->setFont(faceFont(QStringLiteral("EFT_NewLetter"), 24));
    FLV->setAccessibleName(tr("Results"));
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
    buildMenuKey();
    buildQuitKey();
    addHelpKey(this, HelpPart::Top);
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
    Edit1 = makeField("Edit1", QStringLiteral("0"), tr("The first term of the sequence"));
    Edit2 = makeField("Edit2", QStringLiteral("1"), tr("The second term of the sequence"));
    Edit1->setGeometry(1, 1, fieldWidth, fieldHeight);
    Edit2->setGeometry(1 + fieldWidth, 1, fieldWidth, fieldHeight);

    Label1 = named(new QLabel(tr("Start sequence:"), Panel4), "Label1");
    // "Lwtter" is the design's own spelling of the face: keep it as it is.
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
        named(new QLabel(tr("© All rights reserved to the Morvane developers"), Panel3), "Panel1");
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
    for (const morvane::TSequenceKind kind : kindsInMenuOrder) {
        const RunCommand& command = runCommand(kind);
        QToolButton* button = makeButton(command.buttonName, translatedButtonCaption(command));
        this->*command.button = button;
        bind(button, command.handler);
    }
}

void TForm1::buildMenu() {
    MainMenu1 = named(menuBar(), "MainMenu1");
    MainMenu1->setAccessibleName(tr("Main menu"));
    N1 = named(MainMenu1->addMenu(tr("Actions")), "N1");
    N2 = named(N1->addAction(tr("Clear results")), "N2");
    N3 = named(MainMenu1->addMenu(tr("Sequence terms")), "N3");
    bind(N2, &TForm1::N2Click);
    for (const morvane::TSequenceKind kind : kindsInMenuOrder) {
        const RunCommand& command = runCommand(kind);
        QAction* item = named(N3->addAction(kindCaption(kind)), command.itemName);
        this->*command.item = item;
        bind(item, command.handler);
    }
    for (QMenu* menu : {N1, N3}) {
        menu->setAccessibleName(menu->title());
        // A pop-up is a window of its own: it does not inherit the direction.
        menu->setLayoutDirection(interfaceDirection());
    }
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
    auto error = morvane::RunSequence(kind, toEngineText(Edit1->text()),
                                      toEngineText(Edit2->text()), FLV->items(), decimalSeparator_);
    // A start text that is no integer leaves the list, and the chart, as they were.
    if (!error || error->kind != morvane::RunErrorKind::EConvertError) {
        listedRun_ = listedRunOf(kind, Edit1->text(), Edit2->text(), decimalSeparator_);
        emit resultsChanged();
    }
    // A pasted text may hold line breaks and other control characters: the
    // report shows them as the table tool does, visible and on one line.
    if (error)
        throw HandlerError(morvane::visibleControls(error->reportText()));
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
    resize(width() + onShowWidening, height());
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
        // Where the screen has less room than the declared window (a large
        // scale factor, a small screen), the window restores to nine tenths
        // of it in that direction, so that with whatever frame the window
        // manager puts around it, it fits; the declared width and height
        // each stand wherever they fit.
        const QSize room = screenRoom(*this);
        if (width() > room.width() || height() > room.height()) {
            const QSize most = nineTenths(room);
            resize(width() > room.width() ? most.width() : width(),
                   height() > room.height() ? most.height() : height());
            shownSize_ = size();
        }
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
