#include "formats/NrbfClass.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "formats/NrbfBytes.h"

namespace formats {
namespace {

using nrbf::Record;

// clang-format off
enum class BinaryType : std::uint8_t {
    Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray,
};
enum class Primitive : std::uint8_t {
    Boolean = 1, Byte, Char, Decimal = 5, Double, Int16, Int32, Int64, SByte, Single, TimeSpan, DateTime,
    UInt16, UInt32, UInt64,
};
enum class ArrayShape : std::uint8_t {
    Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset,
};
// clang-format on

constexpr std::int32_t LIBRARY_ID = 2;
constexpr int MAX_DEPTH = 64;

struct Nulls {
    std::int64_t count = 1;
};
struct Reference {
    std::int32_t objectId;
};
struct Skipped {};
using Value = std::variant<Nulls, std::int32_t, std::string_view, Reference, Skipped>;

/// A primitive is stored bare; a value of any other type is a record, which names its own.
using SlotType = std::optional<Primitive>;

struct Slot {
    std::string_view name;
    SlotType type;
};
using Layout = std::vector<Slot>;

/// Walks a whole message and keeps the members of its root. Nothing is sized by a count that the message
/// claims, and each turn of a loop takes at least one byte, so memory and time follow the message's length.
class Message {
public:
    explicit Message(std::string_view bytes) : in(bytes) {
        while (!in.Accept(Record::MessageEnd)) ReadRecord(0);
        if (!hasRoot) throw FormatError("NRBF root is not a class record");
    }

    /// Of the root. A missing one is null.
    Value Member(std::string_view name) const {
        const auto member = rootMembers.find(name);
        if (member == rootMembers.end()) return Nulls{};
        const auto* reference = std::get_if<Reference>(&member->second);
        if (!reference) return member->second;
        const auto text = strings.find(reference->objectId);
        return text == strings.end() ? Value(Skipped{}) : text->second;
    }

private:
    Value ReadRecord(int depth) {
        if (++depth > MAX_DEPTH) throw FormatError("NRBF records are nested too deeply");
        while (in.Accept(Record::BinaryLibrary)) {
            in.Int32();
            in.String();
        }
        switch (const auto record = Next<Record>()) {
            case Record::ObjectNull: return Nulls{};
            case Record::ObjectNullMultiple256: return Nulls{in.Byte()};
            case Record::ObjectNullMultiple: return Nulls{Count()};
            case Record::MemberReference: return Reference{in.Int32()};
            case Record::MemberPrimitiveTyped: return ReadPrimitive(Next<Primitive>());
            case Record::BinaryObjectString: return ReadString();
            case Record::ClassWithId:
            case Record::ClassWithMembersAndTypes:
            case Record::SystemClassWithMembersAndTypes: ReadObject(record, depth); return Skipped{};
            case Record::BinaryArray:
            case Record::ArraySinglePrimitive:
            case Record::ArraySingleObject:
            case Record::ArraySingleString: SkipArray(record, depth); return Skipped{};
            default: throw FormatError(fmt::format("NRBF record of type {}", static_cast<int>(record)));
        }
    }

    Value ReadValue(SlotType type, int depth) { return type ? ReadPrimitive(*type) : ReadRecord(depth); }

    Value ReadPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Int32: return in.Int32();
            case Primitive::Decimal: in.String(); break;
            case Primitive::Char: in.Take(std::max(std::countl_one(in.Byte()) - 1, 0)); break;  // UTF-8
            case Primitive::Boolean:
            case Primitive::Byte:
            case Primitive::SByte: in.Take(1); break;
            case Primitive::Int16:
            case Primitive::UInt16: in.Take(2); break;
            case Primitive::Single:
            case Primitive::UInt32: in.Take(4); break;
            case Primitive::Double:
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: in.Take(8); break;
            default: throw FormatError("Unknown NRBF primitive type");
        }
        return Skipped{};
    }

    std::string_view ReadString() {
        const std::int32_t objectId = in.Int32();
        return strings[objectId] = in.String();
    }

    void ReadObject(Record record, int depth) {
        const std::int32_t objectId = in.Int32();
        const Layout& layout = record == Record::ClassWithId ? LayoutOf(in.Int32()) : ReadLayout(objectId);
        if (record == Record::ClassWithMembersAndTypes) in.Int32();  // Its library.
        const bool isRoot = objectId == in.RootId();
        hasRoot |= isRoot;
        for (const Slot& slot : layout) {
            const Value value = ReadValue(slot.type, depth);
            if (SlotsFilledBy(value) != 1) throw FormatError("NRBF run of nulls outside an array");
            if (isRoot) rootMembers[slot.name] = value;
        }
    }

    const Layout& ReadLayout(std::int32_t objectId) {
        const auto [entry, isNew] = layouts.try_emplace(objectId);
        if (!isNew) throw FormatError("NRBF object id is used twice");
        Layout& layout = entry->second;
        in.String();  // The name of the class.
        for (std::int64_t left = Count(); left > 0; --left) layout.push_back({in.String()});
        const std::string_view types = in.Take(layout.size());
        for (std::size_t index = 0; index < layout.size(); ++index)
            layout[index].type = ReadTypeDetails(static_cast<BinaryType>(types[index]));
        return layout;
    }

    const Layout& LayoutOf(std::int32_t objectId) const {
        const auto found = layouts.find(objectId);
        if (found == layouts.end()) throw FormatError("NRBF object of an undeclared class");
        return found->second;
    }

    SlotType ReadTypeDetails(BinaryType type) {
        if (type > BinaryType::PrimitiveArray) throw FormatError("Unknown NRBF member type");
        if (type == BinaryType::Primitive) return Next<Primitive>();
        if (type == BinaryType::PrimitiveArray) in.Byte();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) in.String();
        if (type == BinaryType::Class) in.Int32();
        return std::nullopt;
    }

    void SkipArray(Record record, int depth) {
        in.Int32();  // Its id.
        std::int64_t left = record == Record::BinaryArray ? ReadDimensions() : Count();
        SlotType type;
        if (record == Record::BinaryArray) type = ReadTypeDetails(Next<BinaryType>());
        if (record == Record::ArraySinglePrimitive) type = Next<Primitive>();
        while (left > 0) left -= SlotsFilledBy(ReadValue(type, depth));
    }

    /// Gives the number of items.
    std::int64_t ReadDimensions() {
        const auto shape = Next<ArrayShape>();
        const std::int64_t rank = Count();
        std::int64_t items = 1;
        for (std::int64_t dimension = 0; dimension < rank; ++dimension) {
            items *= Count();
            if (items > std::numeric_limits<std::int32_t>::max()) throw FormatError("NRBF array is too long");
        }
        if (shape >= ArrayShape::SingleOffset) in.Take(rank * sizeof(std::int32_t));  // The lower bounds.
        return items;
    }

    static std::int64_t SlotsFilledBy(const Value& value) {
        const auto* nulls = std::get_if<Nulls>(&value);
        return nulls ? nulls->count : 1;
    }

    std::int64_t Count() {
        const std::int32_t count = in.Int32();
        if (count < 0) throw FormatError("NRBF count is negative");
        return count;
    }

    template <class Enum>
    Enum Next() {
        return static_cast<Enum>(in.Byte());
    }

    nrbf::Reader in;
    std::map<std::int32_t, Layout> layouts;
    std::map<std::int32_t, std::string_view> strings;
    std::map<std::string_view, Value> rootMembers;
    bool hasRoot = false;
};

bool IsNumber(const NrbfMember& member) {
    return std::holds_alternative<std::int32_t*>(member.field);
}

void Fill(const NrbfMember& member, const Value& value) {
    if (IsNumber(member) && std::holds_alternative<std::int32_t>(value)) {
        *std::get<std::int32_t*>(member.field) = std::get<std::int32_t>(value);
    } else if (!IsNumber(member) && std::holds_alternative<std::string_view>(value)) {
        *std::get<std::string*>(member.field) = std::get<std::string_view>(value);
    } else if (!std::holds_alternative<Nulls>(value)) {
        throw FormatError(fmt::format("NRBF member {} has the wrong type", member.name));
    }
}

void WriteLayout(nrbf::Writer& out, const std::vector<NrbfMember>& members) {
    out.Int32(static_cast<std::int32_t>(members.size()));
    for (const NrbfMember& member : members) out.String(member.name);
    for (const NrbfMember& member : members)
        out.Byte(IsNumber(member) ? BinaryType::Primitive : BinaryType::String);
    for (const NrbfMember& member : members)
        if (IsNumber(member)) out.Byte(Primitive::Int32);
}

void WriteValues(nrbf::Writer& out, const std::vector<NrbfMember>& members) {
    std::int32_t lastId = LIBRARY_ID;
    for (const NrbfMember& member : members) {
        if (IsNumber(member)) {
            out.Int32(*std::get<std::int32_t*>(member.field));
        } else {
            out.StringRecord(++lastId, *std::get<std::string*>(member.field));
        }
    }
}

}  // namespace

std::string WriteNrbfClass(std::string_view library, std::string_view className,
                           const std::vector<NrbfMember>& members) {
    nrbf::Writer out;
    out.Byte(Record::BinaryLibrary);
    out.Int32(LIBRARY_ID);
    out.String(library);

    out.Byte(Record::ClassWithMembersAndTypes);
    out.Int32(nrbf::ROOT_ID);
    out.String(className);
    WriteLayout(out, members);
    out.Int32(LIBRARY_ID);
    WriteValues(out, members);
    return out.End();
}

void ReadNrbfClass(std::string_view bytes, const std::vector<NrbfMember>& members) {
    const Message message(bytes);
    for (const NrbfMember& member : members) Fill(member, message.Member(member.name));
}

}  // namespace formats
