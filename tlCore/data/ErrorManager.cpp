/*
 * Fills the error table from errorTexts at construction, gathers import error reports into one
 * capped text buffer, and shows notify and query dialogs through the "Message" modal service.
 * reportError, initializeErrorHandler and resetErrorHandler share the buffer, the report count and
 * the terminated flag: initialize clears the buffer and flag but keeps the count, while reset also
 * zeroes the count. Dialog calls fetch the service on every call and do nothing when it is
 * missing.
 */
#include "tlCore/data/ErrorManager.h"

#include <memory>

#include "platform/ornGui/ModalMessageService.h"
#include "platform/ornGui/ModalServiceFactory.h"

namespace kxCore {

namespace {

// One code paired with its message text; errorTexts is walked once to register every pair.
struct ErrorText {
    int code;
    const char* message;
};

// Most messages put a general heading before the first line break and the detail after it.
const ErrorText errorTexts[] = {
    {Error_Code::Invalid_Dip, "Error on input value\nInvalid dip value"},
    {Error_Code::Invalid_Dip_Direction, "Error on input value\nInvalid dip direction"},
    {Error_Code::Invalid_Rake, "Error on input value\nInvalid rake value"},
    {Error_Code::Invalid_Rake_Direction, "Error on input value\nInvalid rake direction"},
    {Error_Code::Invalid_Strike, "Error on input value\nInvalid strike value"},
    {Error_Code::Bad_Input_Value, "Error on input value\nError interpreting input value"},
    {Error_Code::File_Writing, "General file writing error"},
    {Error_Code::Unhandled_Save, "General file writing error\nUnhandled save error"},
    {Error_Code::File_Reading, "General file reading error"},
    {Error_Code::Unhandled_Read, "General file reading error\nUnhandled read error"},
    {Error_Code::Parser_Initialization, "Internal error\nFileparser Initialization failed"},
    {Error_Code::Missing_Input_Value, "Error on input value\nMissing input value"},
    {Error_Code::End_Of_Input, "Error on input value\nFailed to complete parsing input."},
    {Error_Code::Bad_Input_File, "Error interpreting input file"},
    {Error_Code::Emitter_Initialization, "Internal error\nFailed to initialize Emitter"},
    {Error_Code::Dataset_Creation, "Internal error\nDataset creation failed"},
    {Error_Code::Bad_Plunge, "Error on input value\nError interpreting plunge value"},
    {Error_Code::Null_Input_Line, "Error on input value\nNull input line"},
    {Error_Code::Too_Many_Input_Values, "Error on input value\nToo many input parameters"},
    {Error_Code::Bad_Trend_Plunge,
     "Error on input value\nError interpreting trend and/or plunge value"},
    {Error_Code::Null_Input_Values, "Error on input value\nNull input values"},
    {Error_Code::Plot_Generation, "Internal error\nError Generating plot"},
    {Error_Code::Too_Many_Datasets, "Error creating/opening dataset\nToo many open datasets"},
    {Error_Code::Rotation_Failed, "Internal error\nError applying rotation"},
    {Error_Code::Attribute_Label_Too_Long,
     "Error creating new data attribute\nAttribute label too long"},
    {Error_Code::Too_Many_Attributes,
     "Error creating new data attribute\nToo many existing attributes"},
    {Error_Code::Empty_Attribute_Label,
     "Error creating new data attribute\nZero length attribute label"},
    {Error_Code::Attribute_Index_Range, "Internal attribute error\nAttr table index out of range"},
    {Error_Code::Duplicate_Attribute_Label,
     "Error creating new data attribute\nDuplicate attribute label"},
    {Error_Code::Report_Buffer_Exceeded,
     "Error generating error report\nInternal buffer size exceeded"},
    {Error_Code::Unsupported_Format, "Error opening input file\nUnsupported file format"},
    {Error_Code::Too_Few_Data, "Error analyzing data\nToo few data to analyze"},
    {Error_Code::Too_Many_Objects,
     "Error analyzing data\nToo many objects to analyze\nAngle between two objects only"},
    {Error_Code::Mixed_Object_Types,
     "Error analyzing data\nObjects to analyze are not the same type"},
    {Error_Code::Rake_With_Trend_Plunge,
     "Error on input value\nCannot have rake value with trend & plunge"},
    {Error_Code::Attribute_Not_Available,
     "Internal error creating/using attribute\nAttribute not available"},
    {Error_Code::Data_Insertion, "Error creating dataset\nError inserting new data"},
    {Error_Code::Bad_Fault_Data, "Error on input value\nIncorrect data for type <fault >"},
    {Error_Code::Bad_Line_Data, "Error on input value\nIncorrect data for type <line>"},
    {Error_Code::Bad_Plane_Data, "Error on input value\nIncorrect data for type <plane>"},
    {Error_Code::Data_Modification, "Error modifying data"},
    {Error_Code::Bad_Trend, "Error on input value\nError interpreting trend value"},
    {Error_Code::Bad_Slip_Direction, "Error on input value\nError interpreting slip direction"},
    {Error_Code::Too_Many_Groups, "Error creating attribute group\nToo many groups already"},
    {Error_Code::Empty_Group_Name, "Error creating attribute group\nZero length group name"},
    {Error_Code::Duplicate_Group_Name, "Error creating attribute group\nDuplicate group name"},
    {Error_Code::Unknown_Group_Name, "Error with attribute group\nUnknown group name"},
    {Error_Code::Invalid_Dataset_Id,
     "Internal data manager error\nInvalid dataset id\nSend bug report please!"},
    {Error_Code::No_Data_Fit_Criteria,
     "Error limiting data by criteria\nNo data fit selection criteria"},
    {Error_Code::Deprecated_Format,
     "Deprecated Kestrix or Trevalinor file format\nUse older version of software resave data as "
     "text"},
    {Error_Code::Bad_Location,
     "Error parsing location\nPlease use northing/easting location or equivalent"},
    {Error_Code::No_Intersection, "Error analyzing data\nThese objects don't intersect"},
    {Error_Code::Line_Intersection, "Error analyzing data\nCannot compute intersection for lines"},
    {Error_Code::Analyzer_Failure, "Error analyzing data\nInternal analyzer failure"},
    {Error_Code::UStage_Axes, "Error creating UStage data\nAxes not perpendicular +- 5 degrees"},
    {Error_Code::Mineral_Definition, "Error with mineral definition\nCheck percentage, type, etc."},
    {Error_Code::Bad_FaultKin_Format,
     "Error reading FaultKin format\nPlease verify this is a FaultKin file"},
    {Error_Code::Bad_Stereonet_Format,
     "Error reading Stereonet format\nPlease verify this is a Stereonet file"},
    {Error_Code::File_Preview, "Error generating file preview\nPlease verify import format"},
    {Error_Code::Bad_Measured_Depth, "Error on input value\nError parsing measured depth"},
    {Error_Code::Bad_Well_Azimuth, "Error on input value\nError parsing well azimuth"},
    {Error_Code::Bad_Well_Plunge, "Error on input value\nError parsing well plunge"},
    {Error_Code::Bad_Magnitude, "Error on input value\nError parsing magnitude"},
    {Error_Code::Bad_ShaleBin_Format,
     "Error reading ShaleBin format\nPlease verify this is a ShaleBin file"},
    {Error_Code::Unknown_Internal, "Unknown internal error\nPlease save and exit"},
};

// Nothing is shown when no "Message" service is registered or the one
// registered is of another kind.
std::shared_ptr<ornGui::ModalMessageService> messageService() {
    // The service is looked up by name on each call rather than kept between calls.
    std::shared_ptr<ornGui::ModalService> service =
        ornShared::AbstractFactory<ornGui::ModalServiceFactory, ornGui::ModalService>::createShared(
            "Message");
    return std::dynamic_pointer_cast<ornGui::ModalMessageService>(service);
}

}  // namespace

ErrorManager::ErrorManager() : ornShared::ornErrorTable<int>("Error") {
    // Registering here lets retrieveMessage answer from the first report on.
    initErrorTables();
}

ErrorManager::~ErrorManager() = default;

void ErrorManager::initErrorTables() {
    // Every entry is registered in array order with the same third argument, true.
    for (const ErrorText& text : errorTexts) registerError(text.code, text.message, true);
}

void ErrorManager::initializeErrorHandler() {
    // The count is kept, so a handler already at the cap drops new reports and writes the
    // termination note once more.
    m_reportBuffer.clear();
    m_reportTerminated = false;
}

void ErrorManager::resetErrorHandler() {
    m_reportBuffer.clear();
    // Zeroing the count reopens the report to a full Max_Reported_Errors entries.
    m_errorCount = 0;
    m_reportTerminated = false;
}

void ErrorManager::reportError(ErrorReport& report) {
    // Once the cap is reached, every further report is dropped, and the flag lets the termination
    // note be written only once.
    if (m_errorCount >= Max_Reported_Errors) {
        if (!m_reportTerminated) {
            m_reportBuffer += "\nToo many errors : Error report generation terminated.\n";
            m_reportTerminated = true;
        }
        return;
    }
    std::string message;
    // A code with no registered text is reported as "Unknown error" rather than being skipped.
    if (!retrieveMessage(report.GetErrorCode(), message, true)) message = "Unknown error";
    m_reportBuffer += report.GetLineBuffer();
    m_reportBuffer += "\n<Line ";
    m_reportBuffer += std::to_string(report.GetLineNumber());
    m_reportBuffer += "> :\n\t";
    m_reportBuffer += message;
    m_reportBuffer += "\n";
    // The count rises only for entries actually written, never for dropped reports.
    ++m_errorCount;
}

void ErrorManager::notifyImpl(const std::string& title, const std::string& message,
                              const std::string& buttons) const {
    // An empty title becomes "Error" here, while queryImpl passes its title on unchanged.
    const std::string shownTitle = title.empty() ? std::string("Error") : title;
    const std::shared_ptr<ornGui::ModalMessageService> service = messageService();
    // Without a usable message service, the notice is dropped with no other sign.
    if (!service) return;
    service->title(shownTitle);
    service->message(message);
    // The buttons text is handed to the service unchanged as its "Buttons" parameter.
    service->parameter("Buttons", buttons);
    service->execute();
}

int ErrorManager::queryImpl(const std::string& title, const std::string& message,
                            const std::string& buttons) const {
    const std::shared_ptr<ornGui::ModalMessageService> service = messageService();
    // A caller gets 0 both when no service is available and when execute itself returns 0.
    if (!service) return 0;
    service->title(title);
    service->message(message);
    service->parameter("Buttons", buttons);
    // Only queries set the "Question" icon; notices leave the icon parameter alone.
    service->parameter("Icon", "Question");
    // The service's execute result, cast to int, is the caller's answer.
    return static_cast<int>(service->execute());
}

}  // namespace kxCore
