// The settings side of one main window (see windowsettings.h): the status
// bar with its three indicators (notation, precision and angle unit, each a
// bold caption and a flat button that opens a menu), how they fit the bar's
// width (shortened to the button or left out whole, the angle unit last),
// how the bar is built and removed, and the precision menu with its live
// spin box. The texts, the fit rule and the spin box live in statusindicators
// and menuprecisionspinbox.
#include "windowsettings.h"

#include "appearance/colorscheme.h"
#include "appearance/menuappearance.h"
#include "appearance/themecolors.h"
#include "theming/windowstyling.h"
#include "keys/actionregistry.h"
#include "settings.h"
#include "statusbar/menuprecisionspinbox.h"
#include "statusbar/statusindicators.h"
#include <QActionGroup>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QWidgetAction>

#include <memory>

namespace {

// The container of one indicator: its caption, then its button.
QWidget *makeIndicator(QStatusBar *bar, QLabel *&caption, QPushButton *&button)
{
    auto *container = new QWidget(bar);
    caption = new QLabel(container);
    button = new QPushButton(container);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(caption);
    layout->addWidget(button);
    return container;
}

// The look of the precision menu's content: the menu's own appearance, and
// the spin box themed or in the system look as the menus are, after the
// settings record.
void stylePrecisionMenu(const Settings *settings, QMenu *menu, QWidget *content, QLabel *label,
                        MenuPrecisionSpinBox *box)
{
    applyMenuAppearance(menu);
    content->setPalette(menu->palette());
    label->setPalette(menu->palette());
    if (settings->menuAppearance == 1) {
        // The theme has no colour pair of its own for the spin box: it takes
        // the raised tone of level 4.
        styleMenuPrecisionSpinBox(box, themeColor(resolveThemeColors(activeColorScheme(settings)), 4));
        return;
    }
    box->arrowColor = QColor();
    box->setStyleSheet(QString());
    box->setPalette(menuPaletteFor(box));
    if (QLineEdit *edit = box->findChild<QLineEdit *>()) {
        if (!edit->styleSheet().isEmpty())
            edit->setStyleSheet(QString());
        edit->setPalette(menuPaletteFor(edit));
    }
    box->update();
}

// The room the status bar gives the widgets added to it: the width of the
// row that holds `item`, without the fixed spaces the bar keeps at its ends
// (the size grip stands outside the row), and the spacing between them.
// Before the bar is first laid out, its contents width and the style's
// spacing stand in.
struct StatusBarRow {
    int available = 0;
    int spacing = 0;
};

QBoxLayout *layoutHolding(QLayout *layout, QWidget *item)
{
    if (!layout)
        return nullptr;
    if (auto *box = qobject_cast<QBoxLayout *>(layout); box && box->indexOf(item) >= 0)
        return box;
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout *found = layoutHolding(layout->itemAt(i)->layout(), item))
            return found;
    return nullptr;
}

StatusBarRow statusBarRow(QStatusBar *bar, QWidget *item)
{
    QBoxLayout *row = layoutHolding(bar->layout(), item);
    if (!row || row->geometry().width() <= 0)
        return {bar->contentsRect().width(), bar->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, bar)};
    int fixedSpaces = 0;
    for (int i = 0; i < row->count(); ++i)
        if (QSpacerItem *space = row->itemAt(i)->spacerItem();
            space && !(space->expandingDirections() & Qt::Horizontal))
            fixedSpaces += space->sizeHint().width();
    return {row->geometry().width() - fixedSpaces, row->spacing()};
}

} // namespace

void WindowSettings::setStatusBarVisible(bool visible)
{
    if (visible) {
        createStatusBar();
        return;
    }
    QStatusBar *bar = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (bar)
        bar->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{angleIndicator, formatIndicator, precisionIndicator,
                                                         formatSeparator, precisionSeparator})
        if (w)
            w->deleteLater();
    angleIndicator = formatIndicator = precisionIndicator = nullptr;
    angleCaption = formatCaption = precisionCaption = nullptr;
    angleButton = formatButton = precisionButton = nullptr;
    formatSeparator = precisionSeparator = nullptr;
    if (bar) {
        // The window lets go of the bar, which it deletes later.
        window->setStatusBar(nullptr);
        bar->setParent(nullptr);
    }
}

void WindowSettings::createStatusBar()
{
    QStatusBar *bar = window->statusBar();
    if (angleIndicator) {
        applyStatusBarStyle(bar, themeColorsFromSettings(settings), settings->statusBarAppearance);
        bar->show();
        refreshStatusIndicators();
        fitStatusBar();
        return;
    }

    formatIndicator = makeIndicator(bar, formatCaption, formatButton);
    precisionIndicator = makeIndicator(bar, precisionCaption, precisionButton);
    angleIndicator = makeIndicator(bar, angleCaption, angleButton);
    formatSeparator = new QLabel(QStringLiteral("|"), bar);
    precisionSeparator = new QLabel(QStringLiteral("|"), bar);

    // Bold captions in one font; the separators keep a little room.
    QFont captionFont = angleCaption->font();
    captionFont.setWeight(QFont::Bold);
    for (QLabel *caption : {formatCaption, precisionCaption, angleCaption}) {
        caption->setFont(captionFont);
        caption->setCursor(Qt::PointingHandCursor);
    }
    for (QLabel *separator : {formatSeparator, precisionSeparator})
        separator->setContentsMargins(2, 0, 2, 0);

    for (QPushButton *button : {formatButton, precisionButton, angleButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFlat(true);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    connect(angleButton, &QWidget::customContextMenuRequested, this, &WindowSettings::showAngleModeContextMenu);
    connect(formatButton, &QWidget::customContextMenuRequested, this, &WindowSettings::showResultFormatContextMenu);
    connect(precisionButton, &QWidget::customContextMenuRequested, this, &WindowSettings::showPrecisionContextMenu);
    // A click opens the menu just below its button.
    connect(angleButton, &QPushButton::clicked, this,
            [this] { showAngleModeContextMenu(QPoint(0, angleButton->height())); });
    connect(formatButton, &QPushButton::clicked, this,
            [this] { showResultFormatContextMenu(QPoint(0, formatButton->height())); });
    connect(precisionButton, &QPushButton::clicked, this,
            [this] { showPrecisionContextMenu(QPoint(0, precisionButton->height())); });

    // Left to right: notation, precision, angle unit.
    for (QWidget *w : std::initializer_list<QWidget *>{formatIndicator, formatSeparator, precisionIndicator,
                                                         precisionSeparator, angleIndicator})
        bar->addWidget(w, 0);

    applyStatusBarStyle(bar, themeColorsFromSettings(settings), settings->statusBarAppearance);
    bar->show();
    refreshStatusIndicators();
    // The widths are known once the bar is laid out.
    QTimer::singleShot(0, this, &WindowSettings::fitStatusBar);
}

StatusIndicatorWidgets WindowSettings::statusIndicators() const
{
    return {formatIndicator, formatCaption,  formatButton,    precisionIndicator, precisionCaption,  precisionButton,
            angleIndicator,  angleCaption,   angleButton,     formatSeparator,    precisionSeparator};
}

QString WindowSettings::angleUnitDisplayName() const
{
    return StatusIndicators::angleUnitName(currentAngleUnit);
}

void WindowSettings::refreshStatusIndicators()
{
    if (!angleButton)
        return;
    angleCaption->setText(StatusIndicators::angleCaption());
    formatCaption->setText(StatusIndicators::notationCaption());
    precisionCaption->setText(StatusIndicators::precisionCaption());
    angleButton->setText(angleUnitDisplayName());
    formatButton->setText(StatusIndicators::resultFormatName(currentResultFormat));
    precisionButton->setText(StatusIndicators::precisionText(currentPrecision));
    fitStatusBar();
}

void WindowSettings::fitStatusBar()
{
    if (!angleButton)
        return;
    auto *bar = qobject_cast<QStatusBar *>(angleIndicator->parentWidget());
    if (!bar)
        return;
    // Each indicator with its caption, its button, the separator before it
    // and its rank, left to right: the angle unit changes results and stays
    // longest, then the notation, then the precision.
    struct Placed {
        QWidget *indicator;
        QLabel *caption;
        QPushButton *button;
        QWidget *separator;
        int rank;
    };
    const Placed placed[] = {{formatIndicator, formatCaption, formatButton, nullptr, 1},
                             {precisionIndicator, precisionCaption, precisionButton, formatSeparator, 0},
                             {angleIndicator, angleCaption, angleButton, precisionSeparator, 2}};
    QList<StatusIndicators::FitItem> items;
    for (const Placed &p : placed) {
        const int buttonWidth = p.button->sizeHint().width();
        const int fullWidth = p.caption->sizeHint().width() + p.indicator->layout()->spacing() + buttonWidth;
        items.append({fullWidth, p.separator ? p.separator->sizeHint().width() : 0, p.separator != nullptr, buttonWidth,
                      p.rank});
    }
    const StatusBarRow row = statusBarRow(bar, formatIndicator);
    const QList<StatusIndicators::FitVisibility> shown =
        StatusIndicators::fitStatusIndicators(row.available, row.spacing, items);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Placed &p = placed[i];
        p.caption->setVisible(!shown[i].shortForm);
        p.indicator->setVisible(shown[i].indicator);
        if (p.separator)
            p.separator->setVisible(shown[i].separator);
    }
}

// ---- the menus of the indicators ------------------------------------------------------------

void WindowSettings::showAngleModeContextMenu(const QPoint &pos)
{
    QMenu *angleMenu = actions->menu(QStringLiteral("angleModeMenu"));
    if (angleButton && angleMenu)
        angleMenu->popup(angleButton->mapToGlobal(pos));
}

void WindowSettings::showResultFormatContextMenu(const QPoint &pos)
{
    QMenu *notationMenu = actions->menu(QStringLiteral("notationMenu"));
    if (formatButton && notationMenu)
        notationMenu->popup(formatButton->mapToGlobal(pos));
}

void WindowSettings::showPrecisionContextMenu(const QPoint &pos)
{
    if (!precisionButton)
        return;
    const QPoint where = precisionButton->mapToGlobal(pos);
    // The menu and everything in it go when it closes.
    std::unique_ptr<QMenu> menu(createPrecisionMenu());
    menu->exec(where);
}

QMenu *WindowSettings::createPrecisionMenu()
{
    auto *menu = new QMenu(window);
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    const bool automatic = settings->mainPrecision < 0;

    QAction *automaticAction = menu->addAction(StatusIndicators::precisionText(-1));
    automaticAction->setObjectName(QStringLiteral("PrecisionMenuAutomatic"));
    automaticAction->setCheckable(true);
    automaticAction->setChecked(automatic);
    group->addAction(automaticAction);
    QAction *customAction = menu->addAction(QCoreApplication::translate("MainWindow", "Custom"));
    customAction->setObjectName(QStringLiteral("PrecisionMenuCustom"));
    customAction->setCheckable(true);
    customAction->setChecked(!automatic);
    group->addAction(customAction);
    menu->addSeparator();

    // The decimal places, live: each turn of the box applies at once.
    auto *content = new QWidget(menu);
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);
    auto *label = new QLabel(QCoreApplication::translate("MainWindow", "Decimal places:"), content);
    auto *box = new MenuPrecisionSpinBox(content);
    box->setRange(0, 50);
    box->setValue(automatic ? 8 : settings->mainPrecision);
    box->setEnabled(!automatic);
    layout->addWidget(label);
    layout->addWidget(box);
    auto *boxAction = new QWidgetAction(menu);
    boxAction->setDefaultWidget(content);
    menu->addAction(boxAction);

    connect(automaticAction, &QAction::triggered, menu, [this] { setResultPrecision(-1); });
    connect(customAction, &QAction::triggered, menu, [this, box] { setResultPrecision(box->value()); });
    connect(automaticAction, &QAction::toggled, box, [box](bool checked) { box->setEnabled(!checked); });
    connect(box, &QSpinBox::valueChanged, menu, [this, customAction](int value) {
        setResultPrecision(value);
        customAction->setChecked(true);
    });

    // The look follows the menus and the colour scheme while the menu is open.
    const auto restyle = [record = settings, menu, content, label, box] {
        stylePrecisionMenu(record, menu, content, label, box);
    };
    connect(this, &WindowSettings::menuAppearanceChanged, menu, restyle);
    connect(this, &WindowSettings::colorSchemeChanged, menu, restyle);
    restyle();
    return menu;
}

bool WindowSettings::handleStatusCaptionEvent(QObject *watched, QEvent *event)
{
    if (!watched || !angleButton)
        return false;
    QPushButton *button = nullptr;
    void (WindowSettings::*open)(const QPoint &) = nullptr;
    if (watched == angleCaption) {
        button = angleButton;
        open = &WindowSettings::showAngleModeContextMenu;
    } else if (watched == formatCaption) {
        button = formatButton;
        open = &WindowSettings::showResultFormatContextMenu;
    } else if (watched == precisionCaption) {
        button = precisionButton;
        open = &WindowSettings::showPrecisionContextMenu;
    } else {
        return false;
    }
    auto *caption = static_cast<QLabel *>(watched);
    QPoint globalPosition;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            globalPosition = caption->mapToGlobal(QPoint(0, caption->height()));
        else if (mouse->button() == Qt::RightButton)
            globalPosition = mouse->globalPosition().toPoint();
        else
            return false;
    } else if (event->type() == QEvent::ContextMenu) {
        globalPosition = static_cast<QContextMenuEvent *>(event)->globalPos();
    } else {
        return false;
    }
    (this->*open)(button->mapFromGlobal(globalPosition));
    return true;
}
