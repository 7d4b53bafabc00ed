#pragma once

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ornShared/Flyweight.h"
#include "ornShared/Singleton.h"
#include "ornShared/SymmetricFlyweight.h"
#include "tlCore/files/FileFormat.h"

namespace kxCore {

struct TestAccess;

// The file formats with their extensions and file-dialog filters, the format lists
// the dialogs offer, and the scratch file through which the private clipboard
// carries binary data between datasets.
class FileManager : public ornShared::Singleton<FileManager> {
public:
    using FormatList = std::vector<File_Format>;
    // One (format, filter text) pair per entry of a dialog's filter, in the same order.
    using FilterList = std::vector<std::pair<File_Format, std::string>>;

    // The format whose extension the name has (letter case ignored); All_Files_Format
    // for none or an unknown one.
    File_Format determineFileFormat(const std::string& name) const;
    // Graphics_Window_Type for the picture formats emf to pdf, Data_Window_Type for
    // every other name. Always true.
    bool determineInputFileFormat(const std::string& name, Window_Type& type) const;
    // False only for the binary formats known by extension (kxd, oaf and pictures).
    bool isTextFile(const std::string& name) const;
    bool isValidGraphicsFormat(File_Format format) const;

    // The open dialog's filter string (entries joined, the final bar dropped) and its entries.
    void getInputFileFilters(std::string& filter, FilterList& formats) const;
    // The same for a save dialog: data formats for a data window, graphics formats for a
    // plot window; any other window type leaves both arguments as they are.
    void getOutputFileFilters(const Window_Type& type, std::string& filter,
                              FilterList& formats) const;
    // The filter texts of the listed formats joined, the final bar kept.
    void getFileTypes(const FormatList& formats, std::string& filter) const;

    // Append the extension of the format chosen in a save dialog (an index into the data
    // or graphics output list) unless the name already ends with the extension of a format
    // of that list: the name typed then names its format itself.
    void verifyDataFilename(std::string& name, int filterIndex) const;
    void verifyGraphicsFilename(std::string& name, int filterIndex) const;

    // The folder for scratch files. Until one is set the program's private temp folder
    // (ornShared::System::tempPath) serves.
    void tempPath(const std::string& path) { m_tempPath = path; }
    const std::string& tempPath() const { return m_tempPath; }

    // Makes a new scratch file with a unique name and opens it for binary writing; the
    // previous scratch file is removed. True when the stream is ready.
    bool getScratchFileHandle(std::ofstream& out);
    // Opens the scratch file written last for binary reading; false when none was made.
    bool getScratchFileHandle(std::ifstream& in) const;

private:
    friend class ornShared::Singleton<FileManager>;
    friend struct TestAccess;

    FileManager();
    // Removes the scratch file: it only lives as long as the program.
    ~FileManager() override;

    void initStatics();
    void buildFilter(const FormatList& list, std::string& filter, FilterList& formats) const;
    void verifyFilename(const FormatList& list, std::string& name, int filterIndex) const;
    void removeScratchFile();

    std::string m_scratchExtension;
    bool m_scratchFileMade = false;
    std::string m_scratchFileName;
    std::string m_tempPath;
    FormatList m_inputFormats;
    FormatList m_dataOutputFormats;
    FormatList m_graphicsOutputFormats;
    ornShared::SymmetricFlyweight<File_Format, std::string> m_extensions;
    ornShared::Flyweight<File_Format, std::string> m_filters;
};

}  // namespace kxCore
