#include "tlCore/data/ErrorManager.h"

#include <memory>

#include "platform/ornGui/ModalMessageService.h"
#include "platform/ornGui/ModalServiceFactory.h"

namespace kxCore {

namespace {

struct ErrorText {
    int code;
    const char* message;
};

const ErrorText errorTexts[] = {
    {-1, "Error on input value\nInvalid dip value"},
    {-2, "Error on input value\nInvalid dip direction"},
    {-3, "Error on input value\nInvalid rake value"},
    {-4, "Error on input value\nInvalid rake direction"},
    {-5, "Error on input value\nInvalid strike value"},
    {-6, "Error on input value\nError interpreting input value"},
    {-7, "General file writing error"},
    {-8, "General file writing error\nUnhandled save error"},
    {-9, "General file reading error"},
    {-10, "General file reading error\nUnhandled read error"},
    {-11, "Internal error\nFileparser Initialization failed"},
    {-12, "Error on input value\nMissing input value"},
    {-13, "Error on input value\nFailed to complete parsing input."},
    {-14, "Error interpreting input file"},
    {-15, "Internal error\nFailed to initialize Emitter"},
    {-16, "Internal error\nDataset creation failed"},
    {-17, "Error on input value\nError interpreting plunge value"},
    {-18, "Error on input value\nNull input line"},
    {-19, "Error on input value\nToo many input parameters"},
    {-20, "Error on input value\nError interpreting trend and/or plunge value"},
    {-21, "Error on input value\nNull input values"},
    {-22, "Internal error\nError Generating plot"},
    {-23, "Error creating/opening dataset\nToo many open datasets"},
    {-24, "Internal error\nError applying rotation"},
    {-25, "Error creating new data attribute\nAttribute label too long"},
    {-26, "Error creating new data attribute\nToo many existing attributes"},
    {-27, "Error creating new data attribute\nZero length attribute label"},
    {-28, "Internal attribute error\nAttr table index out of range"},
    {-29, "Error creating new data attribute\nDuplicate attribute label"},
    {-30, "Error generating error report\nInternal buffer size exceeded"},
    {-31, "Error opening input file\nUnsupported file format"},
    {-32, "Error analyzing data\nToo few data to analyze"},
    {-33, "Error analyzing data\nToo many objects to analyze\nAngle between two objects only"},
    {-34, "Error analyzing data\nObjects to analyze are not the same type"},
    {-35, "Error on input value\nCannot have rake value with trend & plunge"},
    {-36, "Internal error creating/using attribute\nAttribute not available"},
    {-37, "Error creating dataset\nError inserting new data"},
    {-38, "Error on input value\nIncorrect data for type <fault >"},
    {-39, "Error on input value\nIncorrect data for type <line>"},
    {-40, "Error on input value\nIncorrect data for type <plane>"},
    {-41, "Error modifying data"},
    {-42, "Error on input value\nError interpreting trend value"},
    {-43, "Error on input value\nError interpreting slip direction"},
    {-44, "Error creating attribute group\nToo many groups already"},
    {-45, "Error creating attribute group\nZero length group name"},
    {-46, "Error creating attribute group\nDuplicate group name"},
    {-47, "Error with attribute group\nUnknown group name"},
    {-48, "Internal data manager error\nInvalid dataset id\nSend bug report please!"},
    {-49, "Error limiting data by criteria\nNo data fit selection criteria"},
    {-50,
     "Deprecated Kestrix or Trevalinor file format\nUse older version of software resave data as "
     "text"},
    {-51, "Error parsing location\nPlease use northing/easting location or equivalent"},
    {-52, "Error analyzing data\nThese objects don't intersect"},
    {-53, "Error analyzing data\nCannot compute intersection for lines"},
    {-54, "Error analyzing data\nInternal analyzer failure"},
    {-55, "Error creating UStage data\nAxes not perpendicular +- 5 degrees"},
    {-56, "Error with mineral definition\nCheck percentage, type, etc."},
    {-59, "Error reading FaultKin format\nPlease verify this is a FaultKin file"},
    {-60, "Error reading Stereonet format\nPlease verify this is a Stereonet file"},
    {-61, "Error generating file preview\nPlease verify import format"},
    {-62, "Error on input value\nError parsing measured depth"},
    {-63, "Error on input value\nError parsing well azimuth"},
    {-64, "Error on input value\nError parsing well plunge"},
    {-65, "Error on input value\nError parsing magnitude"},
    {-66, "Error reading ShaleBin format\nPlease verify this is a ShaleBin file"},
    {-67, "Unknown internal error\nPlease save and exit"},
};

// Nothing is shown when no "Message" service is registered or the one
// registered is of another kind.
std::shared_ptr<ornGui::ModalMessageService> messageService() {
    std::shared_ptr<ornGui::ModalService> service =
        ornShared::AbstractFactory<ornGui::ModalServiceFactory, ornGui::ModalService>::createShared(
            "Message");
    return std::dynamic_pointer_cast<ornGui::ModalMessageService>(service);
}

}  // namespace

ErrorManager::ErrorManager() : ornShared::ornErrorTable<int>("Error") {
    initErrorTables();
}

ErrorManager::~ErrorManager() = default;

void ErrorManager::initErrorTables() {
    for (const ErrorText& text : errorTexts) registerError(text.code, text.message, true);
}

void ErrorManager::initializeErrorHandler() {
    m_reportBuffer.clear();
    m_reportTerminated = false;
}

void ErrorManager::resetErrorHandler() {
    m_reportBuffer.clear();
    m_errorCount = 0;
    m_reportTerminated = false;
}

void ErrorManager::reportError(ErrorReport& report) {
    if (m_errorCount >= Max_Reported_Errors) {
        if (!m_reportTerminated) {
            m_reportBuffer += "\nToo many errors : Error report generation terminated.\n";
            m_reportTerminated = true;
        }
        return;
    }
    std::string message;
    if (!retrieveMessage(report.GetErrorCode(), message, true)) message = "Unknown error";
    m_reportBuffer += report.GetLineBuffer();
    m_reportBuffer += "\n<Line ";
    m_reportBuffer += std::to_string(report.GetLineNumber());
    m_reportBuffer += "> :\n\t";
    m_reportBuffer += message;
    m_reportBuffer += "\n";
    ++m_errorCount;
}

void ErrorManager::notifyImpl(const std::string& title, const std::string& message,
                              const std::string& buttons) const {
    const std::string shownTitle = title.empty() ? std::string("Error") : title;
    const std::shared_ptr<ornGui::ModalMessageService> service = messageService();
    if (!service) return;
    service->title(shownTitle);
    service->message(message);
    service->parameter("Buttons", buttons);
    service->execute();
}

int ErrorManager::queryImpl(const std::string& title, const std::string& message,
                            const std::string& buttons) const {
    const std::shared_ptr<ornGui::ModalMessageService> service = messageService();
    if (!service) return 0;
    service->title(title);
    service->message(message);
    service->parameter("Buttons", buttons);
    service->parameter("Icon", "Question");
    return static_cast<int>(service->execute());
}

}  // namespace kxCore
