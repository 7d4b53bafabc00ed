/*
 * Copies chosen rows of a dataset out of the manager and pastes copied items back in. For text,
 * each row becomes one tab-delimited line built from its display tokens and station name, and the
 * whole text is returned in the string. For binary, the chosen items go through an Emitter into
 * the file manager's scratch file. The paste reads that scratch file through the same scratch-file
 * call into a temporary dataset, then merges it into the target. A binary paste therefore needs an
 * earlier binary copy to have filled the scratch file.
 */
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "tlCore/data/Data.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/files/Emitter.h"
#include "tlCore/files/FileManager.h"
#include "tlCore/files/TextOutput.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/files/kxTokenList.h"

namespace kxCore {

namespace {

// Room for every column the data window can show.
constexpr unsigned int Clipboard_Tokens = 30;

}  // namespace

// The whole text is handed over, whatever the rows' comments hold: no end
// marker is needed to tell where it stops, and no terminating zero rides
// along inside the string.
int DataManager::dataToClipboard(Clipboard_Format format, const DatasetId& id, std::string& text,
                                 const std::vector<unsigned int>& rows,
                                 const DataDisplayParams& display) const {
    // An unknown id returns before the string is cleared, so the caller's text keeps whatever it
    // held.
    const DatasetPtr data = find(id);
    if (!data) {
        return Error_Code::Invalid_Dataset_Id;
    }
    text.clear();
    try {
        const kxIEDataTypeOptions typeOptions;
        kxIEColumnOptions options;
        // The default columns come first and the tab delimiter is set on top of them, so every
        // text row is tab-separated.
        options.setDefaultColumnChoices();
        options.setColumnDelim(kxIEColumnOptions::Tab_Delim);
        kxIEDataTypeOrder order(typeOptions, options);
        kxTokenList list(Clipboard_Tokens);
        std::ostringstream stream;
        TextOutput writer(stream, options, order.getValidOrderCount());
        // The writer is told how many columns the display shows, so it emits only those.
        writer.setNumPossibleOutputTokens(display.columnCount());
        DataStruct values;
        DataList collected;
        std::string label;
        std::string station;

        // The number counts every requested row, skipped ones included, so each line carries its
        // position in rows, starting at 1. For rows {7, 3, 9} with row 3 skipped, the lines get
        // numbers 1 and 3.
        unsigned int number = 0;
        for (unsigned int row : rows) {
            ++number;
            const DataPtr item = data->getSpecificData(row);
            // Rows that are missing, or have no record or tokens, are dropped without an error in
            // both formats.
            if (!item || !item->data() || !item->tokens()) {
                continue;
            }
            const LightweightDataStruct& record = *item->data();
            // A record whose type has no label in GDTypes is dropped as well.
            if (!GDTypes::instance().get(record.getType(), label)) {
                continue;
            }
            if (format == Clipboard_Text) {
                // Reset first so that fields from the previous row do not carry over into this
                // one.
                values.reset();
                record.get(values);
                // Cleared so that a row without a station does not print the previous row's
                // station.
                station.clear();
                if (record.hasStation()) {
                    data->getStationIdFromIndex(record.getStation(), station);
                }
                // Group columns list the labels of the copied dataset's own groups.
                list.init(display, values, *item->tokens(), station, number, &data->attributes());
                writer.output(list);
            } else if (format == Clipboard_Binary) {
                // The binary path only gathers the items here; all of them are written once, after
                // the loop.
                collected.push_back(item);
            }
        }

        if (format == Clipboard_Text) {
            text = stream.str();
            return 1;
        }
        // Any other format returns success with empty text and writes nothing.
        if (format != Clipboard_Binary) {
            return 1;
        }
        std::ofstream file;
        if (!FileManager::instance().getScratchFileHandle(file)) {
            return Error_Code::Unknown_Internal;
        }
        // The same options object the text path set up is switched to binary before the Emitter
        // sees it.
        options.initBinary();
        const kxIEDataTypeOptions binaryTypeOptions;
        Emitter emitter(*data, collected, order, options, binaryTypeOptions, true);
        int result = emitter.emit(file);
        file.close();
        // A failure code from emit is passed on as it is; only a reported success can be turned
        // into File_Writing when the stream failed while closing.
        if (result == 1 && file.fail()) {
            result = Error_Code::File_Writing;
        }
        return result;
    } catch (const std::exception&) {
        // Cleared so that a half-built text is never handed back after an exception.
        text.clear();
        return Error_Code::Unknown_Internal;
    }
}

// The text argument is ignored; a text paste returns success without reading anything.
int DataManager::dataFromClipboard(Clipboard_Format format, const DatasetId& target, std::string&) {
    if (format == Clipboard_Text) {
        return 1;
    }
    if (format != Clipboard_Binary) {
        return Error_Code::Unknown_Internal;
    }
    try {
        std::ifstream file;
        if (!FileManager::instance().getScratchFileHandle(file)) {
            return Error_Code::Unknown_Internal;
        }
        // The temporary dataset has a bad id and is never registered with the manager, so it is
        // destroyed when the call ends.
        Data copied(DatasetId::badId(), ornShared::ComplexFileName(false), "");
        kxIEColumnOptions options;
        options.initBinary();
        const kxIEDataTypeOrder order;
        // A failed read returns before the target is looked up, so the target is left untouched.
        if (copied.addData(options, order, file) != 1) {
            return Error_Code::Unknown_Internal;
        }
        file.close();
        // The target is looked up only after the read. A missing target gives Unknown_Internal
        // here, not Invalid_Dataset_Id.
        const DatasetPtr data = find(target);
        if (!data) {
            return Error_Code::Unknown_Internal;
        }
        // The merge's own result is returned as the paste result.
        return data->addData(copied);
    } catch (const std::exception&) {
        return Error_Code::Unknown_Internal;
    }
}

}  // namespace kxCore
