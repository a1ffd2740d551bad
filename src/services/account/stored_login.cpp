#include "services/account/stored_login.h"

#include "device/protected_storage.h"
#include "engine/io/prefs_purge.h"
#include "platform/util/prefs_object.h"
#include "services/web/json_members.h"

using device::ProtectedStorage;
using JsonMembers::Json;

bool StoredLoginBase::Load(const std::vector<Field>& fields) const try {
    const auto record = PrefsUtil::GetObject<Json>(key);
    if (!record) return false;

    bool hasPlainSecret = false;
    for (const Field& field : fields) {
        *field.value = JsonMembers::Text(*record, field.name);
        if (!field.isSecret) continue;
        if (field.value->empty())
            *field.value = ProtectedStorage::Get().Read(SecretName(field)).value_or("");
        else
            hasPlainSecret = true;
    }
    if (hasPlainSecret) {
        Store(fields);
        Prefs::SaveAndPurge();
    }
    return true;
} catch (const std::exception& failure) {
    Debugger::Error("{} is damaged : {}", key, JsonMembers::DiscreetMessage(failure));
    return false;
}

void StoredLoginBase::Store(const std::vector<Field>& fields) const {
    Json record = Json::object();
    for (const Field& field : fields) {
        if (!field.isSecret)
            record[field.name] = *field.value;
        else if (!ProtectedStorage::Get().Write(SecretName(field), *field.value))
            // A record without its secret would be of no use to the next run.
            return Debugger::Error("{} was not stored : the protected storage refused it", key);
    }
    PrefsUtil::SetObject(key, record);
    Prefs::Save();
}

void StoredLoginBase::Erase(const std::vector<Field>& fields) const {
    for (const Field& field : fields)
        if (field.isSecret) ProtectedStorage::Get().Remove(SecretName(field));
    if (!Prefs::HasKey(key)) return;
    Debugger::Log("Deleting {}", key);
    Prefs::DeleteKey(key);
    Prefs::Save();
}
