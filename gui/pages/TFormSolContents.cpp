/*
 * A separate top-level window that lists one domain's Flash cookie files, with each game's row
 * expanded, reads them in the background, and lets the user edit values and save them. The
 * constructor builds a tree view over TSolContentsModel and starts
 * TOperations::StartContentsReading. That reading reports first with the list of files
 * (FilesFound) and then with batches of read contents (FilesRead). Both handlers update the model
 * and the status line through ShowProgress, and emit ReadingFinished once every file is read. The
 * model's EditRefused reason goes to the status line, and its change count enables the Save
 * button.
 */
#include "pages/TFormSolContents.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/TTahomaFont.h"
#include "common/TWindowThreadSynchronizer.h"
#include "jobs/TOperations.h"

TFormSolContents::TFormSolContents(const std::string& domain, QWidget* owner)
    : QWidget(owner, Qt::Window), FDomain(domain), FContents(new TSolContentsModel(this)) {
    setObjectName(QStringLiteral("FormSolContents"));
    const QString name = QString::fromUtf8(domain.data(), static_cast<qsizetype>(domain.size()));
    setWindowTitle(tr("Flash cookies of %1").arg(name));
    // The main window's closing ends the program whatever this window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 420);

    LbStatus = new QLabel(tr("Looking for the files of %1\u2026").arg(name), this);
    LbStatus->setTextFormat(Qt::PlainText);  // the domain's name comes from disk
    LbStatus->setFont(TTahomaFont::Make(12));
    TreeContents = new QTreeView(this);
    TreeContents->setModel(FContents);
    TreeContents->setFont(TTahomaFont::Make(12));
    TreeContents->setUniformRowHeights(true);
    // Whichever column is clicked, the value is what changes.
    TreeContents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double-click and F2 both go to EditValue, which moves to the Value column of the row.
    connect(TreeContents, &QTreeView::doubleClicked, this, &TFormSolContents::EditValue);
    auto* edit = new QShortcut(QKeySequence(Qt::Key_F2), TreeContents);
    // F2 acts only while the tree has focus.
    edit->setContext(Qt::WidgetShortcut);
    connect(edit, &QShortcut::activated, this, [this] { EditValue(TreeContents->currentIndex()); });
    BtnSave = new QPushButton(tr("Save changes"), this);
    BtnSave->setEnabled(false);
    connect(BtnSave, &QPushButton::clicked, this, &TFormSolContents::SaveChanges);
    connect(FContents, &TSolContentsModel::EditRefused, this,
            [this](const QString& reason) { LbStatus->setText(reason); });
    connect(FContents, &TSolContentsModel::dataChanged, this,
            [this] { BtnSave->setEnabled(FContents->ChangeCount() > 0); });
    TreeContents->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeContents->setTextElideMode(Qt::ElideMiddle);
    TreeContents->header()->resizeSection(TSolContentsModel::NameColumn, 220);
    TreeContents->header()->resizeSection(TSolContentsModel::TypeColumn, 110);
    TreeContents->header()->resizeSection(TSolContentsModel::ValueColumn, 280);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(LbStatus);
    layout->addWidget(TreeContents);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnSave);
    layout->addLayout(buttons);

    // The callbacks capture this; the destructor releases the reader before the model and widgets
    // they use are destroyed.
    FReader = TOperations::StartContentsReading(
        domain,
        [this](const std::vector<TSolLocation>& files, const std::string& scanError) {
            FilesFound(files, scanError);
        },
        [this](size_t first, std::vector<TSolFile>& files) { FilesRead(first, files); },
        TWindowThreadSynchronizer::For(this));
}

TFormSolContents::~TFormSolContents() {
    // Released in the destructor's body, while the child widgets and the model still exist.
    FReader.reset();
}

void TFormSolContents::keyPressEvent(QKeyEvent* event) {
    // Escape without modifiers, the platform's Close sequence or Ctrl+W closes the window; every
    // other key goes to the base class.
    if ((event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
        event->matches(QKeySequence::Close) ||
        (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormSolContents::FilesFound(const std::vector<TSolLocation>& files,
                                  const std::string& scanError) {
    FScanError = scanError;
    FContents->SetFiles(files);
    // Each game open on its files.
    for (int game = 0; game < FContents->GameCount(); ++game)
        TreeContents->expand(FContents->index(game, 0));
    // With no files, the reading counts as finished at once.
    FFinished = files.empty();
    ShowProgress();
    if (FFinished) emit ReadingFinished();
}

void TFormSolContents::FilesRead(size_t first, std::vector<TSolFile>& files) {
    FContents->SetContents(first, files);
    // Reading is finished when the number of files read reaches the number found; each batch
    // begins at index first.
    FFinished = FContents->ReadCount() == FContents->FileCount();
    ShowProgress();
    if (FFinished) emit ReadingFinished();
}

void TFormSolContents::ShowProgress() {
    // A scan error replaces any progress text.
    if (!FScanError.empty()) {
        LbStatus->setText(tr("The scan failed: %1").arg(QString::fromStdString(FScanError)));
        return;
    }
    const int files = FContents->FileCount();
    if (files == 0) {
        LbStatus->setText(tr("No Flash cookie files were found for this domain."));
        return;
    }
    QString text =
        FFinished ? tr("%n file(s) read.", nullptr, files)
                  : tr("Reading file %1 of %2\u2026").arg(FContents->ReadCount() + 1).arg(files);
    if (FContents->FaultCount() > 0)
        text += QLatin1Char(' ') + tr("%n could not be read to the end (shown in red).", nullptr,
                                      FContents->FaultCount());
    LbStatus->setText(text);
}

void TFormSolContents::EditValue(const QModelIndex& index) {
    if (!index.isValid()) return;
    const QModelIndex value = index.siblingAtColumn(TSolContentsModel::ValueColumn);
    // Only an editable value opens an editor; any other cell does nothing.
    if (FContents->flags(value) & Qt::ItemIsEditable) TreeContents->edit(value);
}

void TFormSolContents::SaveChanges() {
    // The model's result lines are shown one per line; the button stays enabled if changes remain
    // after the save.
    LbStatus->setText(FContents->SaveChanges().join(QLatin1Char('\n')));
    BtnSave->setEnabled(FContents->ChangeCount() > 0);
}
