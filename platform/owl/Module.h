#pragma once

// The module a window's resources come from. The program has one; resources
// live in the tables of Resources.h, so a module only names them.

#include <string>

#include "platform/owl/Resources.h"

namespace owl {

class TModule {
public:
    explicit TModule(std::string name = "Trevalinor") : Name(std::move(name)) {}
    const std::string& GetName() const { return Name; }
    std::string LoadString(int id) const { return owl::LoadString(id); }

private:
    std::string Name;
};

// The program's module, used where none is given.
TModule& GetGlobalModule();

}  // namespace owl
