/*
 * Models saved Flash files as a tree: game rows at the top, each game's files below them, then
 * each read file's values, nested to any depth. SetFiles lays out the games and files; SetContents
 * later attaches each file as it is read and inserts its value rows. Value nodes are built lazily
 * when index first reaches them, and they point into the file's read contents. Edits typed into
 * the Value column are checked through TOperations and kept per file as pending changes keyed by
 * node, shown bold until SaveChanges writes them and reloads each written file, resetting the
 * model.
 */
#include "pages/TSolContentsModel.h"

#include <QColor>
#include <QFont>

#include "content/TSolValueText.h"
#include "jobs/TOperations.h"
#include "pages/TDateText.h"

TSolContentsModel::TSolContentsModel(QObject* parent) : QAbstractItemModel(parent) {}

TSolContentsModel::~TSolContentsModel() = default;

namespace {

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Only consecutive locations with the same Game share a game row: games A, A, B, A give three
// rows, A with files 0 and 1, B with file 2, and A again with file 3.
void TSolContentsModel::SetFiles(const std::vector<TSolLocation>& files) {
    beginResetModel();
    FFiles.clear();
    FGames.clear();
    FFiles.reserve(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (FGames.empty() || FGames.back().First.Game != files[i].Game) {
            auto game = std::make_unique<Node>();
            game->Row = static_cast<int>(FGames.size());
            // First keeps the run's first location, whose Game and Saved the game row shows.
            FGames.push_back({files[i], std::move(game), {}});
        }
        Node& game = *FGames.back().Row;
        std::vector<int>& inGame = FGames.back().Files;
        // A file node stores its position inside its game as Row and its index in FFiles as File;
        // FileIndex and data depend on both.
        auto row = std::make_unique<Node>();
        row->Parent = &game;
        row->Row = static_cast<int>(inGame.size());
        row->File = static_cast<int>(i);
        inGame.push_back(row->File);
        FFiles.push_back({files[i], nullptr, std::move(row), {}});
    }
    // Both counters start again, because every file is now unread.
    FReadCount = FFaultCount = 0;
    endResetModel();
}

// The index of a file's row under its game row; an out-of-range file gives an invalid index.
QModelIndex TSolContentsModel::FileIndex(int file, int column) const {
    if (file < 0 || file >= FileCount()) return {};
    Node* row = FFiles[static_cast<size_t>(file)].Row.get();
    return createIndex(row->Row, column, row);
}

// first is the offset in FFiles of files[0]; entries past the end are ignored, so first 4 with
// three files and six known files fills only 4 and 5. A file that already has contents is skipped,
// and each taken entry is moved out of the caller's vector.
void TSolContentsModel::SetContents(size_t first, std::vector<TSolFile>& files) {
    for (size_t i = 0; i < files.size() && first + i < FFiles.size(); ++i) {
        File& file = FFiles[first + i];
        if (file.Contents) continue;
        const int row = static_cast<int>(first + i);
        const QModelIndex at = FileIndex(row);
        const int count = static_cast<int>(files[i].Values.size());
        // Rows are inserted only when the file has values, since an empty range is not a valid
        // insertion.
        if (count > 0) beginInsertRows(at, 0, count - 1);
        file.Contents = std::make_unique<TSolFile>(std::move(files[i]));
        if (count > 0) endInsertRows();
        ++FReadCount;
        if (file.Contents->Status != TSolStatus::Complete) ++FFaultCount;
        // Repaints the file's row across every column, because its type and value texts change
        // once contents exist.
        emit dataChanged(at, FileIndex(row, ColumnCount - 1));
    }
}

const TSolFile* TSolContentsModel::Contents(int row) const {
    if (row < 0 || row >= FileCount()) return nullptr;
    return FFiles[static_cast<size_t>(row)].Contents.get();
}

// A value node's children are its own child values; a file node's are the file's top values, or
// none until the file has been read.
const std::vector<TSolValue>* TSolContentsModel::ValuesBelow(const Node& node) const {
    if (node.Value) return &node.Value->Children;
    const TSolFile* contents = Contents(node.File);
    return contents ? &contents->Values : nullptr;
}

// Builds a node's children once, from the values they point into; while the file is unread, Built
// stays false, so a later call tries again.
void TSolContentsModel::Build(Node& node) const {
    if (node.Built) return;
    const std::vector<TSolValue>* values = ValuesBelow(node);
    if (!values) return;
    node.Built = true;
    node.Children.reserve(values->size());
    for (size_t i = 0; i < values->size(); ++i) {
        auto child = std::make_unique<Node>();
        child->Parent = &node;
        child->Row = static_cast<int>(i);
        child->Value = &(*values)[i];
        node.Children.push_back(std::move(child));
    }
}

// Three cases: no parent means a game row, a parent without a Parent or Value is a game whose rows
// are its files, and any other parent gets its children built on demand.
QModelIndex TSolContentsModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= ColumnCount) return {};
    if (!parent.isValid()) {
        if (row >= GameCount()) return {};
        return createIndex(row, column, FGames[static_cast<size_t>(row)].Row.get());
    }
    auto* node = static_cast<Node*>(parent.internalPointer());
    if (!node->Parent && !node->Value) {  // a game's row: its files
        const std::vector<int>& files = FGames[static_cast<size_t>(node->Row)].Files;
        return row < static_cast<int>(files.size())
                   ? FileIndex(files[static_cast<size_t>(row)], column)
                   : QModelIndex();
    }
    Build(*node);
    if (row >= static_cast<int>(node->Children.size())) return {};
    return createIndex(row, column, node->Children[static_cast<size_t>(row)].get());
}

// Parents are always given in column 0, the column that holds children.
QModelIndex TSolContentsModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    const Node* node = static_cast<const Node*>(child.internalPointer());
    if (!node->Parent) return {};
    return createIndex(node->Parent->Row, 0, node->Parent);
}

// Only column 0 has children, as a tree view expects; an unread file reports no rows.
int TSolContentsModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return GameCount();
    if (parent.column() != 0) return 0;
    const Node& node = *static_cast<const Node*>(parent.internalPointer());
    if (!node.Parent && !node.Value)
        return static_cast<int>(FGames[static_cast<size_t>(node.Row)].Files.size());
    const std::vector<TSolValue>* values = ValuesBelow(node);
    return values ? static_cast<int>(values->size()) : 0;
}

int TSolContentsModel::columnCount(const QModelIndex&) const {
    return ColumnCount;
}

// Value rows: the edit role returns the pending value if there is one, otherwise the stored value;
// a pending value is also shown, in bold. Byte arrays show a hex preview in Value and an ASCII
// preview in the fourth column.
QVariant TSolContentsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Node* node = static_cast<const Node*>(index.internalPointer());
    if (const TSolValue* value = node->Value) {
        const TSolEdit* change = ChangeOf(*node);
        if (index.column() == ValueColumn && role == Qt::EditRole)
            return Utf8(change ? change->Value : value->Value);
        if (index.column() == ValueColumn && role == Qt::FontRole && change) {
            QFont font;
            font.setBold(true);
            return font;
        }
        if (index.column() == ValueColumn && role == Qt::DisplayRole && change)
            return Utf8(TSolValueText::OneLine(TSolValueText::Short(change->Value)));
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        const bool bytes = value->Type == "byte-array";
        switch (index.column()) {
            case NameColumn:
                return Utf8(TSolValueText::OneLine(TSolValueText::Short(value->Name)));
            case TypeColumn:
                return Utf8(value->Type);
            case ValueColumn:
                return Utf8(bytes ? TSolValueText::HexPreview(value->Value)
                                  : TSolValueText::OneLine(TSolValueText::Short(value->Value)));
            default:
                return bytes ? Utf8(TSolValueText::AsciiPreview(value->Value)) : QString();
        }
    }
    if (node->File < 0) {  // a game's row
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        const TSolLocation& newest = FGames[static_cast<size_t>(node->Row)].First;
        switch (index.column()) {
            case NameColumn:
                return newest.Game.empty() ? tr("(no game)") : Utf8(newest.Game);
            case TypeColumn:
                return tr("%n file(s)", nullptr,
                          static_cast<int>(FGames[static_cast<size_t>(node->Row)].Files.size()));
            case ValueColumn:
                return tr("last saved %1").arg(TDateText::DateAndTime(newest.Saved));
            default:
                return QString();
        }
    }
    const File& file = FFiles[static_cast<size_t>(node->File)];
    const TSolFile* contents = file.Contents.get();
    const bool fault = contents && contents->Status != TSolStatus::Complete;
    // A file that was read but not completely is drawn in red.
    if (role == Qt::ForegroundRole) return fault ? QVariant(QColor(190, 0, 0)) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    switch (index.column()) {
        case NameColumn:
            // The store first: two stores may hold files of the same name.
            return file.Location.Store.empty()
                       ? Utf8(file.Location.Path)
                       : tr("%1: %2").arg(Utf8(file.Location.Store), Utf8(file.Location.Path));
        case TypeColumn:
            if (!contents) return tr("reading\u2026");
            // A negative Encoding gives a plain "file"; Encoding 3 gives "AMF3 file".
            if (contents->Encoding < 0) return tr("file");
            return tr("AMF%1 file").arg(contents->Encoding);
        case ValueColumn:
            if (!contents) return QString();
            // Unread files have no value text; faults show their error, and a complete file shows
            // its name.
            switch (contents->Status) {
                case TSolStatus::Unreadable:
                    return tr("Cannot be read: %1").arg(Utf8(contents->Error));
                case TSolStatus::Malformed:
                    return tr("Malformed, %1").arg(Utf8(contents->Error));
                case TSolStatus::Limited:
                    // Not read at all: the window's bound for one domain was reached.
                    return contents->Encoding < 0
                               ? tr("Not read: %1").arg(Utf8(contents->Error))
                               : tr("Stopped at a limit, %1").arg(Utf8(contents->Error));
                case TSolStatus::Complete:
                    break;
            }
            return Utf8(TSolValueText::OneLine(contents->Name));
        default:
            return QString();
    }
}

QVariant TSolContentsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Every section past Value is captioned "ASCII".
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case NameColumn:
            return tr("Name");
        case TypeColumn:
            return tr("Type");
        case ValueColumn:
            return tr("Value");
        default:
            return tr("ASCII");
    }
}

// Only the Value column of a value row can be edited, and only in a completely read file whose
// value CheckSolValue does not call NotEditable; the check is probed with the value's own text.
Qt::ItemFlags TSolContentsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractItemModel::flags(index);
    if (!index.isValid() || index.column() != ValueColumn) return flags;
    const Node* node = static_cast<const Node*>(index.internalPointer());
    if (!node->Value) return flags;
    const TSolFile* contents = Contents(FileRowOf(*node).File);
    // The engine says which types are changed; a file not read to its end is not.
    std::string converted, detail;
    if (contents && contents->Status == TSolStatus::Complete &&
        TOperations::CheckSolValue(*node->Value, node->Value->Value, converted, detail) !=
            TSolEditRefusal::NotEditable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Climbs through value nodes to the first node without a Value, which is the file row; a file or
// game node returns itself.
const TSolContentsModel::Node& TSolContentsModel::FileRowOf(const Node& node) {
    const Node* at = &node;
    while (at->Value) at = at->Parent;
    return *at;
}

TSolContentsModel::File& TSolContentsModel::FileOf(const Node& node) {
    return FFiles[static_cast<size_t>(FileRowOf(node).File)];
}

// A linear search of the file's pending changes for this exact node; a node with a negative File
// has none.
const TSolEdit* TSolContentsModel::ChangeOf(const Node& node) const {
    const int file = FileRowOf(node).File;
    if (file < 0) return nullptr;
    for (const auto& [changed, edit] : FFiles[static_cast<size_t>(file)].Changes)
        if (changed == &node) return &edit;
    return nullptr;
}

// The typed text is checked again through CheckSolValue; a refusal raises EditRefused with a
// message naming the text typed and keeps no change.
bool TSolContentsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const Node* node = static_cast<const Node*>(index.internalPointer());
    const QByteArray text = value.toString().toUtf8();
    TSolEditResult check;
    std::string converted;
    check.Refusal = TOperations::CheckSolValue(
        *node->Value, std::string(text.constData(), static_cast<size_t>(text.size())), converted,
        check.Detail);
    if (check.Refusal != TSolEditRefusal::None) {
        emit EditRefused(RefusalText(check, value.toString()));
        return false;
    }
    auto& changes = FileOf(*node).Changes;
    // A node holds at most one pending change, and typing back the stored value removes it, so the
    // value is no longer shown bold.
    std::erase_if(changes, [node](const auto& change) { return change.first == node; });
    if (converted != node->Value->Value) {
        TSolEdit edit;
        // Where lists row numbers from the file's top level down: a value at row 2 inside the
        // value at row 0 gives {0, 2}.
        for (const Node* at = node; at->Value; at = at->Parent)
            edit.Where.insert(edit.Where.begin(), static_cast<size_t>(at->Row));
        edit.Value = converted;
        edit.Was = node->Value->Value;
        changes.emplace_back(node, std::move(edit));
    }
    emit dataChanged(index, index);
    return true;
}

// The number of pending changes over all files.
int TSolContentsModel::ChangeCount() const {
    int count = 0;
    for (const File& file : FFiles) count += static_cast<int>(file.Changes.size());
    return count;
}

// Writes each file that has pending changes and returns one message line per refusal or save; a
// refused file keeps its changes and its old contents.
QStringList TSolContentsModel::SaveChanges() {
    QStringList lines;
    beginResetModel();
    for (File& file : FFiles) {
        if (file.Changes.empty()) continue;
        std::vector<TSolEdit> edits;
        for (const auto& change : file.Changes) edits.push_back(change.second);
        const QString path = Utf8(file.Location.Path);
        TSolEditResult result = TOperations::EditSolFile(file.Location.Path, edits, false);
        if (result.Refusal != TSolEditRefusal::None) {
            lines << RefusalText(result, path);
            continue;
        }
        if (result.Changed > 0)
            lines << tr("Saved %1; the original is kept in %2.").arg(path, Utf8(result.Backup));
        // What the file now holds, as it was read back.
        result.File.Path = file.Location.Path;
        result.File.Store = file.Location.Store;
        file.Contents = std::make_unique<TSolFile>(std::move(result.File));
        auto row = std::make_unique<Node>();
        row->Parent = file.Row->Parent;
        row->Row = file.Row->Row;
        row->File = file.Row->File;
        file.Row = std::move(row);
        file.Changes.clear();
    }
    endResetModel();
    return lines;
}

// Why a change was not taken or not saved; file names the file, or for a value refused as
// it was typed, the text typed.
QString TSolContentsModel::RefusalText(const TSolEditResult& result, const QString& file) {
    const QString detail = Utf8(result.Detail);
    const QString type = detail;
    // Read faults, unknown classes and unresolved references say the file was not read in full;
    // type, range and length refusals concern the value typed; the others report a failed write.
    switch (result.Refusal) {
        case TSolEditRefusal::None:
            break;
        case TSolEditRefusal::Unreadable:
        case TSolEditRefusal::Malformed:
        case TSolEditRefusal::Limited:
        case TSolEditRefusal::TrailingBytes:
            return tr("Not saved: %1 was not read in full (%2); only a file read in full is "
                      "changed.")
                .arg(file, detail);
        case TSolEditRefusal::UnknownClass:
            return tr("Not saved: %1 holds an object of class \"%2\" that writes itself and is "
                      "not known; only a file read in full is changed.")
                .arg(file, detail);
        case TSolEditRefusal::UnresolvedReference:
            return tr("Not saved: %1 holds references to objects that are not in it; only a file "
                      "read in full is changed.")
                .arg(file);
        case TSolEditRefusal::NotOfType:
        case TSolEditRefusal::NotEditable:
            return tr("\"%1\" is not a value of type %2: changing a value's type is not "
                      "supported.")
                .arg(file, type);
        case TSolEditRefusal::OutOfRange:
            return tr("%1 is beyond what this value holds (%2): changing a value's type is not "
                      "supported.")
                .arg(file, detail);
        case TSolEditRefusal::TooLong:
            return tr("The text is longer than this value holds (%1 bytes): changing a value's "
                      "type is not supported.")
                .arg(detail);
        case TSolEditRefusal::BadPointer:
        case TSolEditRefusal::NoSuchValue:
        case TSolEditRefusal::AmbiguousName:
        case TSolEditRefusal::Changed:
            return tr("Not saved: %1 changed since it was read; open this window again.").arg(file);
        case TSolEditRefusal::NotVerified:
            return tr("Not saved: the new %1 would not read back as intended (%2).")
                .arg(file, detail);
        case TSolEditRefusal::BackupFailed:
            return tr("Not saved: the original of %1 could not be kept (%2).").arg(file, detail);
        case TSolEditRefusal::WriteFailed:
            return tr("Not saved: %1 could not be written (%2).").arg(file, detail);
    }
    // None, the only case left, gives an empty text.
    return {};
}
