/*
 * Turns every walked entry into a record of the thread's lists: files into place.Files under
 * place.Folder, folders into place.Folders by their table index, both with fields built the same
 * way from the entry.
 */
#include "store/TRecordVisitor.h"

#include "store/TFDExtracter.h"
#include "store/TFDListBuilder.h"

namespace {

// Size comes from the caller, since a folder's is the walked total rather than its entry's;
// Complete is always set here.
TFDListBuilder::Fields FieldsOf(const platform::FileEntry& entry, bool isDirectory, uint16_t store,
                                int64_t size) {
    TFDListBuilder::Fields fields;
    fields.Modified = TFDExtracter::FileTimeToDateTime(entry.LastWriteTicks);
    fields.Accessed = TFDExtracter::FileTimeToDateTime(entry.LastAccessTicks);
    fields.Created = TFDExtracter::FileTimeToDateTime(entry.CreationTicks);
    fields.Attributes = entry.Attributes;
    fields.Store = store;
    fields.IsDirectory = isDirectory;
    fields.Complete = true;
    fields.Size = size;
    return fields;
}

}  // namespace

bool TRecordVisitor::VisitFile(const TStorePlace& place, const platform::FileEntry& entry,
                               const platform::DirectoryReader&) {
    TFDListBuilder::AddRecord(place.Files, place.Folder, entry.Name, place.Domain,
                              FieldsOf(entry, false, place.Store, entry.Size));
    // A plain walk never removes anything, so every file stays.
    return true;
}

void TRecordVisitor::VisitFolder(const TStorePlace& place, const platform::FileEntry& self,
                                 uint32_t folder, int64_t size) {
    TFDListBuilder::AddFolderRecord(place.Folders, folder, place.Domain,
                                    FieldsOf(self, true, place.Store, size));
}
