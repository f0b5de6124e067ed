/*
 * Lists the undo sets from TOperations::UndoSets, one row per set, with each set's name kept in
 * the first column's user data. Undo passes that name to Run.Undo, rebuilds the list, and calls
 * OnUndone only when at least one file went back. The Undo button is enabled only while a row is
 * current.
 */
#include "pages/TFormUndoSets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "jobs/TOperations.h"
#include "pages/TDateText.h"
#include "report/SizeText.h"

TFormUndoSets::TFormUndoSets(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormUndoSets"));
    setWindowTitle(tr("Undo a clean"));
    resize(560, 300);
    LvSets = new QTreeWidget(this);
    LvSets->setRootIsDecorated(false);
    LvSets->setHeaderLabels({tr("Made"), tr("Files"), tr("Size"), tr("Can be undone until")});
    LvSets->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    BtUndo = new QPushButton(tr("Undo"), this);
    BtClose = new QPushButton(tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtUndo);
    buttons->addWidget(BtClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LvSets);
    layout->addLayout(buttons);
    connect(BtUndo, &QPushButton::clicked, this, [this] { UndoSelected(); });
    connect(BtClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(LvSets, &QTreeWidget::currentItemChanged, this,
            [this] { BtUndo->setEnabled(LvSets->currentItem() != nullptr); });
    Reload();
}

void TFormUndoSets::Reload() {
    LvSets->clear();
    for (const TUndoSetInfo& set : TOperations::UndoSets()) {
        auto* item = new QTreeWidgetItem(LvSets);
        item->setText(0, TDateText::DateAndTime(TUndoSets::LocalTime(set.Written)));
        // A set with a Problem shows "damaged" in the Files column, with the problem as its
        // tooltip, and leaves the Size column empty.
        if (set.Problem.empty()) {
            item->setText(1, QString::number(set.Files));
            item->setText(2, QString::fromStdString(FormatSizeText(std::to_string(set.Bytes))));
        } else {
            item->setText(1, tr("damaged"));
            item->setToolTip(1, QString::fromUtf8(set.Problem.c_str()));
        }
        item->setText(3, TDateText::DateAndTime(TUndoSets::LocalTime(set.Expires())));
        // UndoSelected reads this name back and hands it to Run.Undo. The shown texts are never
        // read back.
        item->setData(0, Qt::UserRole, QString::fromStdString(set.Name));
    }
    // Selecting the first row keeps Undo usable right after a load. An empty list leaves the
    // button disabled.
    if (LvSets->topLevelItemCount() > 0) LvSets->setCurrentItem(LvSets->topLevelItem(0));
    BtUndo->setEnabled(LvSets->currentItem() != nullptr);
}

int TFormUndoSets::UndoSelected() {
    const QTreeWidgetItem* item = LvSets->currentItem();
    if (!item) return 0;
    const int restored = Run.Undo(this, item->data(0, Qt::UserRole).toString().toStdString());
    // The list is rebuilt whatever the undo returned, so it shows the sets as they are afterwards.
    Reload();
    if (restored > 0 && OnUndone) OnUndone();
    return restored;
}
