/*
 * Implements a picture button whose shown picture follows the pointer, mouse presses, the enabled
 * state and the highlight state. RestingPicture picks the picture shown at rest. FromArtwork loads
 * each look by its name suffix and takes the accessible name, description and tab role from the
 * artwork captions. A dotted focus frame is drawn only when the focus came from the Tab keys.
 */
#include "common/TImageButton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "common/TArtwork.h"
#include "common/TArtworkCaption.h"
#include "common/TImageButtonAccessible.h"
#include "common/TTabKeyWatch.h"

TImageButton::TImageButton(QWidget* owner) : QWidget(owner) {
    TTabKeyWatch::Install();
    // The button draws its whole rectangle; nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached with Tab (a mouse click does not move the focus, so the design's look stays).
    setFocusPolicy(Qt::TabFocus);
    // A function-local static runs the lambda once, so the accessibility factory is installed only
    // when the first button is constructed.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&TImageButtonAccessible::Factory);
        return true;
    }();
    (void)factoryInstalled;
}

TImageButton::~TImageButton() = default;

TImageButton* TImageButton::FromArtwork(QWidget* owner, const QString& name, int looks) {
    const auto picture = [&name](const char* look) {
        return TArtwork::Picture(name + QLatin1Char('_') + QLatin1String(look));
    };
    auto* button = new TImageButton(owner);
    button->SetImgOnClick(picture("pressed"));
    button->SetImgOver(picture("over"));
    if (looks & WithHighLight) button->SetImgHighLight(picture("highlight"));
    if (looks & WithDisabled) button->SetImgDisabled(picture("disabled"));
    button->SetImgNormal(picture("normal"));  // last: shows the picture and sizes the button
    button->setObjectName(name);
    const QString caption = TArtworkCaption::ButtonCaption(name);
    // Artwork without a caption gets no accessible name or description and stays a push button
    // rather than a tab.
    if (!caption.isEmpty()) {
        button->setAccessibleName(caption);
        button->setAccessibleDescription(TArtworkCaption::ButtonDescription(name));
        button->SetIsTab(TArtworkCaption::IsTab(name));
    }
    return button;
}

const QPixmap& TImageButton::RestingPicture() const {
    return FHighLighted && !FImgHighLight.isNull() ? FImgHighLight : FImgNormal;
}

void TImageButton::SetPicture(const QPixmap& picture) {
    FPicture = picture;
    update();
}

void TImageButton::SetIsEnabled(bool value) {
    FIsEnabled = value;
    setEnabled(value);
    if (!value)
        SetPicture(FImgDisabled.isNull() ? FImgNormal : FImgDisabled);
    else
        SetPicture(RestingPicture());
}

void TImageButton::SetHighLighted(bool value) {
    FHighLighted = value;
    // A disabled button keeps its disabled picture, but the flag is still stored, so
    // RestingPicture uses it once the button is enabled again.
    if (FIsEnabled)
        SetPicture(RestingPicture());
    else
        update();
}

void TImageButton::SetImgNormal(const QPixmap& picture) {
    FImgNormal = picture;
    SetPicture(FImgNormal);
    // Using the device-independent size keeps the design's size on high-DPI screens. For example,
    // a 200x80 pixmap with ratio 2 gives a 100x40 button.
    if (!picture.isNull()) setFixedSize(picture.deviceIndependentSize().toSize());
}

void TImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!FPicture.isNull()) painter.drawPixmap(0, 0, FPicture);
    if (!hasFocus() || !FKeyboardFocus) return;
    // The focused button: a dotted frame inside its edge, light on the dark pictures and
    // dark on the light ones.
    const QColor middle = FPicture.isNull()
                              ? QColor(Qt::gray)
                              : FPicture.toImage().pixelColor(FPicture.toImage().rect().center());
    // The colour at the picture's centre decides the frame colour. Lightness below 128 on the 0 to
    // 255 scale counts as dark and gets a white frame, so a lightness of 40 draws white.
    QPen pen(middle.lightness() < 128 ? Qt::white : Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

void TImageButton::keyPressEvent(QKeyEvent* event) {
    const bool clickKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter;
    // Any modifier other than the keypad flag, as in Ctrl+Enter, passes the key on to QWidget,
    // while Enter on the keypad still clicks. Auto-repeat is ignored, so holding the key down
    // clicks only once.
    if (!clickKey || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (FIsEnabled && !event->isAutoRepeat()) emit OnClick();
}

void TImageButton::focusInEvent(QFocusEvent* event) {
    // The frame needs both a Tab or Backtab focus reason and TTabKeyWatch's report that the latest
    // input was Tab. If either is missing, FKeyboardFocus stays false and no frame is drawn.
    FKeyboardFocus =
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) &&
        TTabKeyWatch::LatestInputWasTab();
    QWidget::focusInEvent(event);
    update();
}

void TImageButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TImageButton::enterEvent(QEnterEvent* event) {
    if (FIsEnabled) SetPicture(FImgOver.isNull() ? FImgNormal : FImgOver);
    QWidget::enterEvent(event);
}

void TImageButton::leaveEvent(QEvent* event) {
    if (isEnabled()) SetPicture(RestingPicture());
    QWidget::leaveEvent(event);
}

void TImageButton::mousePressEvent(QMouseEvent* event) {
    // Without a pressed picture the resting picture stays. A left press is recorded even on a
    // disabled button.
    if (FIsEnabled) SetPicture(FImgOnClick.isNull() ? RestingPicture() : FImgOnClick);
    if (event->button() == Qt::LeftButton) FLeftPressed = true;
    QWidget::mousePressEvent(event);
}

void TImageButton::mouseReleaseEvent(QMouseEvent* event) {
    // The click comes first, so the picture below reflects what the click handler left
    // (a handler may disable the button, or even free it).
    QPointer<TImageButton> self(this);
    // A click needs a left press that started on this button and a release inside its rectangle.
    // Dragging out before releasing cancels the click.
    const bool click = event->button() == Qt::LeftButton && FLeftPressed && FIsEnabled &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) FLeftPressed = false;
    if (click) emit OnClick();
    // If a click handler deleted the button, the QPointer is now null and nothing further touches
    // this object.
    if (!self) return;
    if (FIsEnabled) SetPicture(RestingPicture());
    QWidget::mouseReleaseEvent(event);
}
