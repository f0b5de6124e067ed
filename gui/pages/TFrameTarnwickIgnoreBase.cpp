/*
 * Builds the fixed-size domain-list frame from absolutely placed children: pictures on a black
 * background, two caption links that sort the row model, a flat two-column tree view over that
 * model, a details panel of label pairs, two image buttons at one spot, and the note lines with a
 * help link. Key presses and releases on the list pass through the event filter to KeyStep, which
 * calls the subclass's ShowDomainDetails only when the selected row has changed. Button clicks run
 * through RunHandler, which shows a std::exception's message in an error box. Subclasses switch
 * the details panel between its two states with FillDomainDetails and ClearDomainDetails.
 */
#include "pages/TFrameTarnwickIgnoreBase.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <exception>

#include "common/TArtwork.h"
#include "common/TColouredLabel.h"
#include "common/TFittedText.h"
#include "common/TMessageBox.h"
#include "common/TShellOpen.h"
#include "common/TSizeText.h"
#include "common/TTahomaFont.h"
#include "pages/TDateText.h"
#include "settings/SiteAddresses.h"

namespace {

const QColor LightBackground(241, 242, 247);  // the colour value 16249585

// Creates a Tahoma label painted on the given background, puts its top-left corner at (x, y) and
// sizes it to its text; the parent owns it.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int pixelHeight, bool bold,
                  bool underline, const QColor& background) {
    auto* label = TColouredLabel::Make(parent, text,
                                       TTahomaFont::Make(pixelHeight, bold, underline), background);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A named artwork picture in a fixed box; the parent owns the label.
QLabel* MakePicture(QWidget* parent, const QString& name, int x, int y, int width, int height) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(TArtwork::Picture(name));
    picture->setGeometry(x, y, width, height);
    return picture;
}

}  // namespace

// FRows gets this frame as its Qt parent, so Qt deletes the model with the frame.
TFrameTarnwickIgnoreBase::TFrameTarnwickIgnoreBase(QWidget* owner)
    : QWidget(owner), FRows(new TDomainListModel(this)) {
    // Every child below is placed by absolute coordinates inside this fixed 513 by 350 area.
    setFixedSize(513, 350);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    // The background starts at y 7, below the 7-pixel band that both strips share; as the later
    // sibling, Image3 lies above Image2 unless one of them is hidden.
    Image1 = MakePicture(this, QStringLiteral("domainlist_background"), -1, 7, 513, 344);
    Image2 = MakePicture(this, QStringLiteral("strip_report"), 0, 0, 513, 7);
    Image3 = MakePicture(this, QStringLiteral("strip_ignore"), 0, 0, 513, 7);

    // The column captions sort the list: links, reached with Tab and used with Enter or
    // Space too.
    const auto captionLink = [this](const QString& text, int x,
                                    void (TFrameTarnwickIgnoreBase::*sort)()) {
        auto* link = new TURLLabel(text, QString(), this);
        link->setFont(TTahomaFont::Make(12, false, true));
        TColouredLabel::Paint(link, LightBackground);
        link->move(x, 12);
        link->adjustSize();
        // The lambda captures the member pointer, so a click on "Domain" runs Button1Click and a
        // click on "Date" runs Button2Click.
        link->OnClick = [this, sort] { (this->*sort)(); };
        return link;
    };
    Label6 = captionLink(tr("Domain"), 18, &TFrameTarnwickIgnoreBase::Button1Click);
    LbDate = captionLink(tr("Date"), 153, &TFrameTarnwickIgnoreBase::Button2Click);

    // The tree view is set up as a flat, read-only list: no expanding, hidden header, one whole
    // row selected at a time, and fixed column widths, with the caption links above standing in
    // for the header.
    ListView1 = new QTreeView(this);
    ListView1->setGeometry(8, 32, TDateText::ListWidth, 257);
    ListView1->setModel(FRows);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setHeaderHidden(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setFont(ListFont());
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->header()->setSectionsClickable(false);
    ListView1->setColumnWidth(0, TDateText::DomainColumnWidth);
    ListView1->setColumnWidth(1, DateColumnWidth);
    QPalette listPalette = ListView1->palette();
    // Active and Inactive get the same colours, so the selected row stays blue and readable after
    // focus leaves the list.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        listPalette.setColor(group, QPalette::Highlight, QColor(43, 110, 190));
        listPalette.setColor(group, QPalette::HighlightedText, Qt::white);
        listPalette.setColor(group, QPalette::Base, Qt::white);
        listPalette.setColor(group, QPalette::Text, Qt::black);
    }
    ListView1->setPalette(listPalette);
    // Routes the list's key events through eventFilter below.
    ListView1->installEventFilter(this);
    // For assistive technology; its columns are "Domain" and "Date" (the model's header).
    ListView1->setAccessibleName(tr("Domains"));

    const QColor white(Qt::white);
    Label1 = MakeLabel(this, tr("Domain Name:"), 252, 57, 13, true, false, white);
    LbDomainName = MakeLabel(this, tr("NA"), 252, 72, 12, false, false, white);
    Label3 = MakeLabel(this, tr("Total Size:"), 252, 91, 13, true, false, white);
    LbTotalSize = MakeLabel(this, tr("NA"), 322, 91, 13, false, false, white);
    Label2 = MakeLabel(this, QString(), 252, 120, 13, true, false, white);
    Label4 = MakeLabel(this, tr("Created:"), 252, 171, 13, true, false, white);
    LbCreatedDate = MakeLabel(this, tr("NA"), 313, 171, 13, false, false, white);
    Label5 = MakeLabel(this, tr("Accessed:"), 252, 193, 13, true, false, white);
    LbAccessDate = MakeLabel(this, tr("NA"), 322, 193, 13, false, false, white);

    // Both buttons sit at (247, 237); each click runs through RunHandler, so an exception from the
    // page's work is shown instead of leaving the Qt slot.
    BtIgnoreCookie =
        TImageButton::FromArtwork(this, QStringLiteral("ignore"), TImageButton::WithDisabled);
    BtIgnoreCookie->move(247, 237);
    connect(BtIgnoreCookie, &TImageButton::OnClick, this,
            [this] { RunHandler(&TFrameTarnwickIgnoreBase::BtIgnoreCookieClick); });
    BtUnignoreCookie =
        TImageButton::FromArtwork(this, QStringLiteral("unignore"), TImageButton::WithDisabled);
    BtUnignoreCookie->move(247, 237);
    connect(BtUnignoreCookie, &TImageButton::OnClick, this,
            [this] { RunHandler(&TFrameTarnwickIgnoreBase::BtUnignoreCookieClick); });

    // The note is split over two labels, and the "Learn More" link sits at x 147 on the second
    // line, after its text.
    LbNoteLine1 = MakeLabel(this,
                            tr("Note: You may want to ignore flash cookies for sites like "
                               "banks, games, or trusted sites"),
                            10, 302, 12, false, false, LightBackground);
    LbNoteLine2 =
        MakeLabel(this, tr("that you frequently use."), 10, 318, 12, false, false, LightBackground);
    URLLabel1 = new TURLLabel(tr("Learn More"),
                              TShellOpen::SiteAddress(ProductWebSite, HelpWhatToIgnorePath), this);
    URLLabel1->setFont(TTahomaFont::Make(12, false, true));
    TColouredLabel::Paint(URLLabel1, LightBackground);
    URLLabel1->move(147, 317);
    URLLabel1->adjustSize();
}

TFrameTarnwickIgnoreBase::~TFrameTarnwickIgnoreBase() {
    // The rows own their items; the view goes first so it never paints freed rows.
    delete ListView1;
    // Nulling the pointer makes ItemIndex, which checks it, return -1 rather than touch the
    // deleted view.
    ListView1 = nullptr;
}

// Putting "NA" back and lifting any minimum and maximum width lets adjustSize shrink each label to
// the short text again; Label2 holds the cookie count and goes blank.
void TFrameTarnwickIgnoreBase::ClearDomainDetails() {
    for (QLabel* label : {LbTotalSize, LbDomainName, LbCreatedDate, LbAccessDate}) {
        label->setText(tr("NA"));
        label->setToolTip(QString());
        label->setMinimumWidth(0);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
        label->adjustSize();
    }
    Label2->setText(QString());
    Label2->adjustSize();
}

// A zero value shows as "NA", or as nothing for the cookie line: TotalSize 0 gives "NA", and
// CookieCount 3 gives "Cookies: 3" through the %n plural form.
void TFrameTarnwickIgnoreBase::FillDomainDetails(const TDomainItem& item) {
    LbTotalSize->setText(item.TotalSize > 0 ? TSizeText::Of(item.TotalSize) : tr("NA"));
    LbCreatedDate->setText(item.FirstCreated > 0 ? TDateText::DateAndTime(item.FirstCreated)
                                                 : tr("NA"));
    LbAccessDate->setText(item.LastAccessed > 0 ? TDateText::DateAndTime(item.LastAccessed)
                                                : tr("NA"));
    Label2->setText(item.CookieCount > 0
                        ? tr("Cookies: %n", nullptr, static_cast<int>(item.CookieCount))
                        : QString());
    for (QLabel* label : {LbTotalSize, LbCreatedDate, LbAccessDate, Label2}) label->adjustSize();
    // A long name is cut to the panel, whole in its tooltip.
    TFittedText::Set(LbDomainName, TDomainListModel::CaptionOf(item), DetailsWidth);
}

// selectedRows gives the column-0 index of each fully selected row; with single selection there is
// at most one.
int TFrameTarnwickIgnoreBase::ItemIndex() const {
    if (!ListView1) return -1;
    const QModelIndexList selected = ListView1->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Any index outside 0 to Count()-1 (for example -1, or 5 on a five-row list) clears both the
// selection and the current index; otherwise the current index moves first, and the whole row is
// then selected explicitly.
void TFrameTarnwickIgnoreBase::SetItemIndex(int index) {
    QItemSelectionModel* selection = ListView1->selectionModel();
    if (index < 0 || index >= FRows->Count()) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    ListView1->setCurrentIndex(FRows->index(index, 0));
    selection->select(FRows->index(index, 0),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFrameTarnwickIgnoreBase::Button1Click() {
    FRows->EnterTextOrder();
}

void TFrameTarnwickIgnoreBase::Button2Click() {
    FRows->SortByDate();
}

// Ignore and Unignore both run the subclass's ActOnSelectedDomain; the page that shows the button
// decides what it does.
void TFrameTarnwickIgnoreBase::BtIgnoreCookieClick() {
    ActOnSelectedDomain();
}

void TFrameTarnwickIgnoreBase::BtUnignoreCookieClick() {
    ActOnSelectedDomain();
}

// A trace: with FLastItemIndex 2, a key press arrives while row 2 is still selected and nothing
// happens; the list then moves to row 3, and the key release finds 3 and refreshes the panel.
// Without a selection the last row is kept.
void TFrameTarnwickIgnoreBase::KeyStep() {
    const int selected = ItemIndex();
    if (selected < 0) return;
    if (selected == FLastItemIndex) return;
    FLastItemIndex = selected;
    ShowDomainDetails();
}

void TFrameTarnwickIgnoreBase::ListView1KeyDown() {
    KeyStep();
}

void TFrameTarnwickIgnoreBase::ListView1KeyUp() {
    KeyStep();
}

// Only std::exception is caught; any other exception thrown by the handler still propagates.
void TFrameTarnwickIgnoreBase::RunHandler(void (TFrameTarnwickIgnoreBase::*handler)()) {
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        TMessageBox::Error(this, QString::fromUtf8(error.what()));
    }
}

// Returning false for the list's events lets the view handle each key after the handlers have run.
bool TFrameTarnwickIgnoreBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListView1) {
        // The key goes on to the list afterwards, which moves the selection only then.
        if (event->type() == QEvent::KeyPress) ListView1KeyDown();
        if (event->type() == QEvent::KeyRelease) ListView1KeyUp();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
