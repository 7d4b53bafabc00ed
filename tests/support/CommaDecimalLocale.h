#pragma once

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace testSupport {

// Makes an installed locale with a decimal comma the process locale, for the
// C library (setlocale, which printf, strtod and atof follow) and for C++
// streams alike, as a German or French user's program runs; puts both back
// when it goes. active() is false when no such locale is installed.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() : m_previousC(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8"}) {
            try {
                const std::locale locale(name);
                if (std::use_facet<std::numpunct<char>>(locale).decimal_point() != ',') continue;
                m_previous = std::locale::global(locale);
                m_active = *std::localeconv()->decimal_point == ',';
                if (m_active) return;
                restore();
            } catch (const std::runtime_error&) {
                // Not installed: try the next.
            }
        }
    }
    ~CommaDecimalLocale() {
        if (m_active) restore();
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool active() const { return m_active; }
    static const char* missing() {
        return "no locale with a decimal comma is installed (such as de_DE.UTF-8)";
    }

private:
    void restore() {
        std::locale::global(m_previous);
        std::setlocale(LC_ALL, m_previousC.c_str());
    }

    std::string m_previousC;
    std::locale m_previous;
    bool m_active = false;
};

}  // namespace testSupport
