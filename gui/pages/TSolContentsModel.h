// The rows of the contents window: one row per game of a domain (the path of its SWF, with
// when it was last saved), the game saved last first; below it one row per Flash cookie
// file, the newest first, each expandable into the values read from it (name, type, value,
// and a byte array's bytes as ASCII). A file's row names its store and path and shows its
// shared object's name, or why the file could not be read to its end. A number, integer,
// string, boolean or date of a file read to its end can be changed in the value column:
// each change is checked by the engine as it is made and held until SaveChanges writes it
// through the engine's edit.
#pragma once

#include <QAbstractItemModel>
#include <memory>
#include <string>
#include <vector>

#include "content/TSolEditor.h"
#include "content/TSolFile.h"
#include "content/TSolLocation.h"

class TSolContentsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { NameColumn, TypeColumn, ValueColumn, AsciiColumn, ColumnCount };

    explicit TSolContentsModel(QObject* parent = nullptr);
    ~TSolContentsModel() override;

    // One row per file, each waiting for its contents, below one row per game (the files
    // come by game, as the engine orders them).
    void SetFiles(const std::vector<TSolLocation>& files);
    // Takes the contents of the files from row first on.
    void SetContents(size_t first, std::vector<TSolFile>& files);
    int FileCount() const { return static_cast<int>(FFiles.size()); }
    int ReadCount() const { return FReadCount; }
    // Files read that broke their format, met a limit or could not be read at all.
    int FaultCount() const { return FFaultCount; }
    // The contents of a file, by its place in SetFiles's list (null until read).
    const TSolFile* Contents(int row) const;
    int GameCount() const { return static_cast<int>(FGames.size()); }
    // The row of a file, by its place in SetFiles's list, below its game's row.
    QModelIndex FileIndex(int file, int column = 0) const;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A value's new text: checked as the type it has, refused (EditRefused) or held.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Values changed and not yet saved.
    int ChangeCount() const;
    // Saves the changes of each file through the engine; the files saved show what they now
    // hold. One line per file saved or refused, in the order of the files.
    QStringList SaveChanges();

signals:
    // A text typed was not taken, with why.
    void EditRefused(const QString& reason);

private:
    // A row of the tree; the rows below it are made when first asked for.
    struct Node {
        Node* Parent = nullptr;
        int Row = 0;
        const TSolValue* Value = nullptr;  // null for a file's or a game's row
        int File = -1;                     // a file's row: its place in FFiles
        std::vector<std::unique_ptr<Node>> Children;
        bool Built = false;
    };
    struct File {
        TSolLocation Location;
        std::unique_ptr<TSolFile> Contents;  // null until read
        std::unique_ptr<Node> Row;
        std::vector<std::pair<const Node*, TSolEdit>> Changes;  // not saved yet
    };
    static QString RefusalText(const TSolEditResult& result, const QString& file);
    const TSolEdit* ChangeOf(const Node& node) const;
    // The row of the file a value's row is below (the row itself for a file's row).
    static const Node& FileRowOf(const Node& node);
    File& FileOf(const Node& node);
    const std::vector<TSolValue>* ValuesBelow(const Node& node) const;
    void Build(Node& node) const;

    struct Game {
        TSolLocation First;  // the game's newest file
        std::unique_ptr<Node> Row;
        std::vector<int> Files;  // its files' places in FFiles, newest first
    };
    std::vector<File> FFiles;
    std::vector<Game> FGames;
    int FReadCount = 0;
    int FFaultCount = 0;
};
