#include "keypad/keypadholder.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace {

// The frameless scroll area around the keypad's container. It asks for the
// container's size; its minimum width is the container's, bounded by the
// width the window's screen leaves for it, and where that bound cuts the
// keypad its minimum height keeps room for the horizontal scroll bar. The
// container always fills the viewport, so where the keypad fits nothing of
// the scroll area shows.
class KeypadScrollArea : public QScrollArea
{
public:
    explicit KeypadScrollArea(QWidget *parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        // As the bare container: preferred size, no urge to grow.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    // Takes the container; a change of its size hints reaches the host layout.
    void setContainer(QWidget *container)
    {
        Q_ASSERT(container);
        setWidget(container);
        container->installEventFilter(this);
    }

    QSize sizeHint() const override
    {
        const QWidget *inner = widget();
        return inner ? inner->sizeHint() + QSize(0, scrollBarRoom()) : QScrollArea::sizeHint();
    }

    QSize minimumSizeHint() const override
    {
        const QWidget *inner = widget();
        if (!inner)
            return QScrollArea::minimumSizeHint();
        return {minimumAreaWidth(), inner->minimumSizeHint().height() + scrollBarRoom()};
    }

protected:
    bool event(QEvent *e) override
    {
        // The window's screen (and with it the width left for the keypad)
        // is known or has changed.
        if (e->type() == QEvent::Show || e->type() == QEvent::ScreenChangeInternal)
            updateGeometry();
        return QScrollArea::event(e);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, e);
    }

private:
    // The width the screen leaves for the keypad area: the screen's available
    // width less the window's frame and the margins of every widget and
    // layout between the window and this area; 0 when there is no screen.
    int availableWidth() const
    {
        const QWidget *top = window();
        const QScreen *screen = top->screen();
        if (!screen)
            return 0;
        int width = screen->availableGeometry().width();
        if (top->isVisible())
            width -= top->frameGeometry().width() - top->geometry().width();
        for (const QWidget *w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            const QMargins margins = w->contentsMargins();
            width -= margins.left() + margins.right();
            if (const QLayout *layout = w->layout()) {
                const QMargins layoutMargins = layout->contentsMargins();
                width -= layoutMargins.left() + layoutMargins.right();
            }
        }
        return qMax(1, width);
    }

    int minimumAreaWidth() const
    {
        return keypadAreaMinimumWidth(widget()->minimumSizeHint().width(), availableWidth());
    }

    // The height of the horizontal scroll bar where the keypad may not fit, else 0.
    int scrollBarRoom() const
    {
        return minimumAreaWidth() < widget()->minimumSizeHint().width() ? horizontalScrollBar()->sizeHint().height()
                                                                         : 0;
    }
};

} // namespace

Keypad *KeypadHolder::create(QBoxLayout *host, const CustomKeypadLayout &customLayout)
{
    Q_ASSERT(host && host->parentWidget());
    if (keypad)
        return nullptr;
    // The scroll area and its container take their place in the window
    // first, so that the keypad's buttons are made under the palette, font
    // and style they keep: moving a built keypad there would send every
    // button through another style and palette pass.
    auto *area = new KeypadScrollArea(host->parentWidget());
    scrollArea = area;
    container = new QWidget;
    // Centred: stretch, keypad, stretch.
    boxLayout = new QHBoxLayout(container);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addStretch();
    area->setContainer(container);
    host->addWidget(area);

    if (mode == 5)
        keypad = new Keypad(customKeypadButtons(customLayout), container, zoom);
    else
        keypad = new Keypad(keypadLayoutForMode(mode), container, zoom);
    keypad->setFocusPolicy(Qt::NoFocus);
    keypad->setContextMenuPolicy(Qt::CustomContextMenu);
    boxLayout->addWidget(keypad);
    boxLayout->addStretch();
    keypad->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    container->ensurePolished();
    area->show();
    container->show();
    keypad->show();
    return keypad;
}

void KeypadHolder::remove(QObject *owner, QBoxLayout *host, bool deferred)
{
    if (!keypad)
        return;
    QObject::disconnect(owner, nullptr, keypad, nullptr);
    QObject::disconnect(keypad, nullptr, owner, nullptr);
    auto dispose = [deferred](QObject *object) {
        if (deferred)
            object->deleteLater();
        else
            delete object;
    };
    // The keypad, its container and the scroll area leave the layout and no
    // longer show while they wait for their deletion.
    Q_ASSERT(container && scrollArea);
    host->removeWidget(scrollArea);
    scrollArea->hide();
    dispose(keypad);
    dispose(container);
    dispose(scrollArea);
    keypad = nullptr;
    container = nullptr;
    boxLayout = nullptr;
    scrollArea = nullptr;
}

int keypadAreaMinimumWidth(int keypadWidth, int availableWidth)
{
    const int width = qMax(0, keypadWidth);
    return availableWidth > 0 ? qMin(width, availableWidth) : width;
}

bool keypadModeShowsKeypad(int mode) { return mode == 1 || mode == 3 || mode == 4 || mode == 5; }

int keypadLayoutForMode(int mode) { return mode == 1 ? 1 : mode == 4 ? 2 : 0; }

bool isKeypadZoomLevel(int zoom) { return zoom == 50 || zoom == 75 || zoom == 100 || zoom == 150 || zoom == 200; }

int restoredKeypadMode(bool visible, int mode, int currentMode)
{
    if (mode < 0 || mode > 5)
        mode = currentMode;
    if (mode == 2)
        mode = 1;
    if (!visible || !keypadModeShowsKeypad(mode))
        mode = 0;
    return mode;
}

QString keypadModeActionId(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("viewKeypadBasicWide");
    case 3:
        return QStringLiteral("viewKeypadScientificWide");
    case 4:
        return QStringLiteral("viewKeypadScientificNarrow");
    case 5:
        return QStringLiteral("viewKeypadCustom");
    default:
        return QStringLiteral("viewKeypadDisabled");
    }
}

QString keypadZoomActionId(int zoom)
{
    return QStringLiteral("viewKeypadZoom%1").arg(isKeypadZoomLevel(zoom) ? zoom : 100);
}

QList<Keypad::CustomButton> customKeypadButtons(const CustomKeypadLayout &layout)
{
    QList<Keypad::CustomButton> buttons;
    for (const CustomKeypadButton &b : layout.buttons)
        if (b.row >= 0 && b.row < layout.rows && b.column >= 0 && b.column < layout.columns)
            buttons.append({b.label, b.text, b.action, b.row, b.column});
    return buttons;
}

KeypadPressEffect keypadPressEffect(int button)
{
    switch (button) {
    case Keypad::Evaluate:
        return KeypadPressEffect::Evaluate;
    case Keypad::Clear:
        return KeypadPressEffect::Clear;
    case Keypad::Backspace:
        return KeypadPressEffect::Backspace;
    // Names, functions and constants go through the input rules.
    case Keypad::ScientificNotation:
    case Keypad::SquareRoot:
    case Keypad::NthRoot:
    case Keypad::CommonLogarithm:
    case Keypad::Modulo:
    case Keypad::Pi:
    case Keypad::LastResult:
    case Keypad::Exponential:
    case Keypad::NaturalLogarithm:
    case Keypad::Sine:
    case Keypad::InverseSine:
    case Keypad::Cosine:
    case Keypad::InverseCosine:
    case Keypad::Tangent:
    case Keypad::InverseTangent:
        return KeypadPressEffect::Insert;
    default:
        // Digits, operators, brackets, the radix character, "%", "!", ";"
        // and the powers are typed as keys.
        return button >= 0 && button < Keypad::ButtonCount ? KeypadPressEffect::Type : KeypadPressEffect::None;
    }
}

KeypadPressEffect customKeypadPressEffect(int action)
{
    switch (action) {
    case CustomKeypadButton::InsertText:
        return KeypadPressEffect::Type;
    case CustomKeypadButton::Backspace:
        return KeypadPressEffect::Backspace;
    case CustomKeypadButton::ClearExpression:
        return KeypadPressEffect::Clear;
    case CustomKeypadButton::EvaluateExpression:
        return KeypadPressEffect::Evaluate;
    default:
        return KeypadPressEffect::None;
    }
}
