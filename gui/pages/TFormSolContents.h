// The window that shows what one domain's Flash cookies hold: a list of the domain's
// files, each expandable into its values, and a line saying how far the reading is. It
// opens at once; the files are found and read on a worker thread that the window owns,
// so it stays responsive however many files there are. A double click (or F2) on a number,
// integer, string, boolean or date changes it, and "Save changes" saves the changes through
// the engine's edit, which never writes a broken save and keeps the original.
// Escape and Ctrl+W close it; it never keeps the program running once the main window is closed.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QWidget>
#include <memory>
#include <string>

#include "jobs/TThreadSolContentsReader.h"
#include "pages/TSolContentsModel.h"

class TFormSolContents : public QWidget {
    Q_OBJECT
public:
    // A top-level window (owned by owner when given) that starts reading domain's files.
    explicit TFormSolContents(const std::string& domain, QWidget* owner = nullptr);
    // Stops the reading after the file at hand and waits for the worker.
    ~TFormSolContents() override;

    const std::string& Domain() const { return FDomain; }
    bool Finished() const { return FFinished; }
    TSolContentsModel& Contents() { return *FContents; }

    QLabel* LbStatus;
    QTreeView* TreeContents;
    QPushButton* BtnSave;
    // Starts changing the value of the row index is on.
    void EditValue(const QModelIndex& index);
    // "Save changes".
    void SaveChanges();

protected:
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // Every file has been read (or there was nothing to read).
    void ReadingFinished();

private:
    void FilesFound(const std::vector<TSolLocation>& files, const std::string& scanError);
    void FilesRead(size_t first, std::vector<TSolFile>& files);
    void ShowProgress();

    std::string FDomain;
    TSolContentsModel* FContents;
    std::string FScanError;
    bool FFinished = false;
    std::unique_ptr<TThreadSolContentsReader> FReader;
};
