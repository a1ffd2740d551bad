#pragma once

#include <optional>
#include <string>
#include <vector>

// A login record of texts, stored in two places: its secrets in the device's protected storage, and the rest as a JSON
// object under a preference key. Secrets that earlier versions left in that object move over at the first reading.
class StoredLoginBase {
protected:
    struct Field {
        const char* name;
        std::string* value;
        bool isSecret;
    };

    explicit StoredLoginBase(const char* key) : key(key) {}

    // False when nothing readable is stored.
    bool Load(const std::vector<Field>& fields) const;
    void Store(const std::vector<Field>& fields) const;
    void Erase(const std::vector<Field>& fields) const;

private:
    std::string SecretName(const Field& field) const { return key + "." + field.name; }

    std::string key;
};

template <class Info>
class StoredLogin : StoredLoginBase {
public:
    struct Member {
        const char* name;
        std::string Info::*text;
        bool isSecret = false;
    };

    StoredLogin(const char* key, std::vector<Member> members) : StoredLoginBase(key), members(std::move(members)) {}

    // Looked up again for as long as there is none.
    const std::optional<Info>& Get() {
        if (Info loaded; !info && Load(FieldsOf(loaded))) info = std::move(loaded);
        return info;
    }

    // Saves at once.
    void Set(Info newInfo) { Store(FieldsOf(info.emplace(std::move(newInfo)))); }

    void Reset() {
        Info none;
        info.reset();
        Erase(FieldsOf(none));
    }

private:
    std::vector<Field> FieldsOf(Info& record) const {
        std::vector<Field> fields;
        for (const Member& member : members) fields.push_back({member.name, &(record.*member.text), member.isSecret});
        return fields;
    }

    std::vector<Member> members;
    std::optional<Info> info;
};
