// ISystemUseSaveData - a battle system that loads from the save data when the
// master system's LoadDataToSystem runs.
#pragma once

namespace kro::Battle {

class ISystemUseSaveData {
public:
    virtual ~ISystemUseSaveData() = default;
    virtual void SaveData_Load() = 0;
};

}  // namespace kro::Battle
