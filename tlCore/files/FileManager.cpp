/*
 * Builds the format tables once, in the constructor. One table gives each format its extension and
 * dialog filter, and three format lists say what the open dialog and the save dialogs of data and
 * plot windows offer. Filters are joined in list order, so a dialog's chosen index maps back to a
 * format, which verifyFilename uses to add a missing extension. The scratch file lives under one
 * remembered name: each new write replaces it, reads reopen it, and the destructor removes it.
 */
#include "tlCore/files/FileManager.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "ornShared/System.h"
#include "ornShared/ornFileUtils.h"

namespace kxCore {

namespace {

struct FormatEntry {
    File_Format format;
    const char* extension;  // null for the formats recognised by the user's choice alone
    const char* filter;
};

// One entry per format; those with a null extension are known only by the dialog entry the user
// picks, never by a file name.
constexpr FormatEntry formatTable[] = {
    {Data_Format, ".kxd", "Trevalinor/Kestrix Data Files (*.kxd)|*.kxd|"},
    {Oaf_Format, ".oaf", "MVE Orientation Analysis Files (*.oaf)|*.oaf|"},
    {Custom_Format, nullptr, "Custom Format Files (*.*)|*.*|"},
    {Bmp_Format, ".bmp", "Windows Bitmap Files (*.bmp)|*.bmp|"},
    {FaultKin_Format, nullptr, "Faultkin Files (*.*)|*.*|"},
    {Brute3_Format, nullptr, "Brute3 Files (*.*)|*.*|"},
    {Stereonet_Format, nullptr, "Stereonet Files (*.*)|*.*|"},
    {Emf_Format, ".emf", "Windows Metafiles (*.emf)|*.emf|"},
    {Wmf_Format, ".wmf", "Windows Metafiles (*.wmf)|*.wmf|"},
    {Ai_Format, ".ai", "Adobe Illustrator Files (*.ai)|*.ai|"},
    {Dxf_Format, ".dxf", "Autocad DXF Files (*.dxf)|*.dxf|"},
    {Tif_Format, ".tif", "Tiff Files (*.tif)|*.tif|"},
    {Jpg_Format, ".jpg", "JPEG Files (*.jpg)|*.jpg|"},
    {Png_Format, ".png", "PNG Files (*.png)|*.png|"},
    {Eps_Format, ".eps", "Encapsulated Postscript Files (*.eps)|*.eps|"},
    {Pdf_Format, ".pdf", "PDF Files (*.pdf)|*.pdf|"},
    {ShaleBin_Format, nullptr, "ShaleBin Files (*.*)|*.*|"},
    {All_Files_Format, "*.*", "All Files (*.*)|*.*|"}};

// Formats that are never read as text, whatever else they are.
constexpr File_Format binaryFormats[] = {Data_Format, Oaf_Format, Bmp_Format,
                                         Emf_Format,  Wmf_Format, Tif_Format,
                                         Jpg_Format,  Png_Format, Pdf_Format};

// Scratch files are named <prefix>XXXXXX<extension>; mkstemps fills in the Xs.
const char* const Scratch_Prefix = "clipboard-";

}  // namespace

FileManager::FileManager()
    : m_scratchExtension(".kxtemp"),
      m_extensions(All_Files_Format, std::string()),
      m_filters(std::string()) {
    initStatics();
}

FileManager::~FileManager() {
    removeScratchFile();
}

void FileManager::initStatics() {
    // Both tables are emptied first, so after each call they hold exactly the entries of
    // formatTable.
    m_extensions.clear();
    m_filters.clear();
    for (const FormatEntry& entry : formatTable) {
        // Formats with a null extension get a filter but no extension, so verifyFilename leaves
        // names chosen under them unchanged.
        if (entry.extension != nullptr) m_extensions.registerValue(entry.format, entry.extension);
        m_filters.registerValue(entry.format, entry.filter);
    }
    m_inputFormats = {Data_Format,     Oaf_Format,       Custom_Format,   FaultKin_Format,
                      ShaleBin_Format, Stereonet_Format, All_Files_Format};
    m_dataOutputFormats = {Data_Format,     Custom_Format,    Brute3_Format,   FaultKin_Format,
                           ShaleBin_Format, Stereonet_Format, All_Files_Format};
    // Only what a plot can be written as: no metafile writer exists.
    m_graphicsOutputFormats = {Ai_Format,  Bmp_Format, Dxf_Format, Eps_Format,
                               Jpg_Format, Pdf_Format, Png_Format, Tif_Format};
}

File_Format FileManager::determineFileFormat(const std::string& name) const {
    const std::string extension = ornShared::ornFileUtils::getExtension(name);
    // A name without an extension is All_Files_Format straight away; format starts at the same
    // value, the answer when the lookup finds nothing.
    if (extension.empty()) return All_Files_Format;
    File_Format format = All_Files_Format;
    m_extensions.get(extension, format);
    return format;
}

bool FileManager::determineInputFileFormat(const std::string& name, Window_Type& type) const {
    const File_Format format = determineFileFormat(name);
    // The test is by number, Emf_Format 8 through Pdf_Format 16, which takes in every format
    // numbered between them; Bmp_Format is 3 and so counts as data.
    type = format >= Emf_Format && format <= Pdf_Format ? Graphics_Window_Type : Data_Window_Type;
    return true;
}

bool FileManager::isTextFile(const std::string& name) const {
    const File_Format format = determineFileFormat(name);
    // A name of unknown extension answers All_Files_Format, which is not in the list, so it counts
    // as text.
    return std::find(std::begin(binaryFormats), std::end(binaryFormats), format) ==
           std::end(binaryFormats);
}

bool FileManager::isValidGraphicsFormat(File_Format format) const {
    return std::find(m_graphicsOutputFormats.begin(), m_graphicsOutputFormats.end(), format) !=
           m_graphicsOutputFormats.end();
}

void FileManager::buildFilter(const FormatList& list, std::string& filter,
                              FilterList& formats) const {
    filter.clear();
    formats.clear();
    std::string text;
    for (File_Format format : list) {
        // A format with no filter text is skipped in both outputs, which keeps the filter entries
        // and the formats list in step.
        if (!m_filters.get(format, text)) continue;
        filter += text;
        formats.emplace_back(format, text);
    }
    // The join keeps each entry's closing bar but the last: entries "A|*.a|" and "B|*.b|" give
    // "A|*.a|B|*.b".
    if (!filter.empty()) filter.pop_back();
}

void FileManager::getInputFileFilters(std::string& filter, FilterList& formats) const {
    buildFilter(m_inputFormats, filter, formats);
}

void FileManager::getOutputFileFilters(const Window_Type& type, std::string& filter,
                                       FilterList& formats) const {
    if (type == Data_Window_Type)
        buildFilter(m_dataOutputFormats, filter, formats);
    else if (type == Plot_Window_Type)
        buildFilter(m_graphicsOutputFormats, filter, formats);
}

void FileManager::getFileTypes(const FormatList& formats, std::string& filter) const {
    filter.clear();
    std::string text;
    for (File_Format format : formats)
        if (m_filters.get(format, text)) filter += text;
}

void FileManager::verifyFilename(const FormatList& list, std::string& name, int filterIndex) const {
    if (filterIndex < 0 || static_cast<std::size_t>(filterIndex) >= list.size()) return;
    const File_Format format = list[static_cast<std::size_t>(filterIndex)];
    // The All Files entry has "*.*" as its extension, which must never be appended.
    if (format == All_Files_Format) return;
    std::string extension;
    if (!m_extensions.get(format, extension)) return;
    const File_Format named = determineFileFormat(name);
    // Example with the data list and its Data_Format entry: "rocks" becomes "rocks.kxd" and
    // "rocks.kxd" stays as it is, while "plot.png" becomes "plot.png.kxd", since Png_Format is not
    // in that list.
    if (named != All_Files_Format && std::find(list.begin(), list.end(), named) != list.end())
        return;
    name += extension;
}

void FileManager::verifyDataFilename(std::string& name, int filterIndex) const {
    verifyFilename(m_dataOutputFormats, name, filterIndex);
}

void FileManager::verifyGraphicsFilename(std::string& name, int filterIndex) const {
    verifyFilename(m_graphicsOutputFormats, name, filterIndex);
}

// Each copy gets a fresh file made with O_EXCL and mode 0600, so no other user can
// plant or read it, and two running programs never share one.
bool FileManager::getScratchFileHandle(std::ofstream& out) {
    if (out.is_open()) out.close();
    out.clear();
    // The old name is kept so that the old file is removed at the end, whether or not a new one is
    // made.
    const std::string previous = m_scratchFileName;
    m_scratchFileMade = false;
    m_scratchFileName.clear();
    try {
        const std::string folder =
            m_tempPath.empty() ? ornShared::System::instance().tempPath().string() : m_tempPath;
        if (!folder.empty()) {
            const std::string pattern =
                (boost::filesystem::path(folder) /
                 (Scratch_Prefix + std::string("XXXXXX") + m_scratchExtension))
                    .string();
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            // The suffix length is the extension's, so mkstemps replaces the six Xs before it and
            // leaves the extension in place.
            const int fd = ::mkstemps(name.data(), static_cast<int>(m_scratchExtension.size()));
            if (fd >= 0) {
                ::close(fd);
                m_scratchFileName = name.data();
                out.open(m_scratchFileName, std::ios::out | std::ios::binary | std::ios::trunc);
                m_scratchFileMade = out.good();
                // A file that was made but could not be opened is removed at once, so no empty
                // scratch file is left.
                if (!m_scratchFileMade) removeScratchFile();
            }
        }
    } catch (const std::exception&) {
        if (out.is_open()) out.close();
        // An exception from building the path or opening the file leaves no half-made file behind.
        removeScratchFile();
        m_scratchFileMade = false;
    }
    if (!previous.empty() && previous != m_scratchFileName) std::remove(previous.c_str());
    return m_scratchFileMade;
}

bool FileManager::getScratchFileHandle(std::ifstream& in) const {
    // Reading needs a file that the last write call made successfully, so a failed write leaves
    // nothing to read.
    if (!m_scratchFileMade || m_scratchFileName.empty()) return false;
    try {
        if (in.is_open()) in.close();
        in.clear();
        in.open(m_scratchFileName, std::ios::in | std::ios::binary);
        return in.good();
    } catch (const std::exception&) {
        return false;
    }
}

void FileManager::removeScratchFile() {
    if (!m_scratchFileName.empty()) std::remove(m_scratchFileName.c_str());
    m_scratchFileName.clear();
    m_scratchFileMade = false;
}

}  // namespace kxCore
