#include "common/TImageButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "common/TArtwork.h"

TImageButton::TImageButton(QWidget* owner) : QWidget(owner) {
    // The button draws its whole rectangle; nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (FIsEnabled)
        SetPicture(RestingPicture());
    else
        update();
}

void TImageButton::SetImgNormal(const QPixmap& picture) {
    FImgNormal = picture;
    SetPicture(FImgNormal);
    if (!picture.isNull()) setFixedSize(picture.deviceIndependentSize().toSize());
}

void TImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FPicture.isNull()) return;
    painter.drawPixmap(0, 0, FPicture);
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
    if (FIsEnabled) SetPicture(FImgOnClick.isNull() ? RestingPicture() : FImgOnClick);
    if (event->button() == Qt::LeftButton) FLeftPressed = true;
    QWidget::mousePressEvent(event);
}

void TImageButton::mouseReleaseEvent(QMouseEvent* event) {
    // The click comes first, so the picture below reflects what the click handler left
    // (a handler may disable the button, or even free it).
    QPointer<TImageButton> self(this);
    const bool click = event->button() == Qt::LeftButton && FLeftPressed && FIsEnabled &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) FLeftPressed = false;
    if (click) emit OnClick();
    if (!self) return;
    if (FIsEnabled) SetPicture(RestingPicture());
    QWidget::mouseReleaseEvent(event);
}
