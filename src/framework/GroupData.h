// GroupData - the typed fields data1 ... data8 of the generic group family.
//
// One specialisation per component count; Fill looks every field up on the
// entity, data1 first. A field of a component the entity lacks stays empty.
// Used only as a base of ComponentGroup<T, T1 ... Tn>.
#pragma once

#include "framework/Entity.h"

namespace Tessel::detail {

// Declared without a body, so a component count with no specialisation below, such as zero or
// nine, fails to compile as a base class.
template <class... Cs>
struct GroupData;

template <class C1>
struct GroupData<C1> {
    C1* data1 = nullptr;
    // Overwrites the field on each call, so refilling from another entity leaves no pointer from
    // the previous one. The pointer is borrowed: the entity's holder owns the component.
    void Fill(const Entity& e) noexcept { data1 = e.GetComponent<C1>(); }
};

// Position in the type list decides the field: GroupData<A, B> gives data1 type A* and data2 type
// B*, so swapping the arguments swaps what existing users of the fields read.
template <class C1, class C2>
struct GroupData<C1, C2> {
    C1* data1 = nullptr;
    C2* data2 = nullptr;
    void Fill(const Entity& e) noexcept {
        data1 = e.GetComponent<C1>();
        data2 = e.GetComponent<C2>();
    }
};

// Missing components do not shift the others: with C1 and C3 present and C2 absent, data1 and
// data3 are set and data2 is null.
template <class C1, class C2, class C3>
struct GroupData<C1, C2, C3> {
    C1* data1 = nullptr;
    C2* data2 = nullptr;
    C3* data3 = nullptr;
    void Fill(const Entity& e) noexcept {
        data1 = e.GetComponent<C1>();
        data2 = e.GetComponent<C2>();
        data3 = e.GetComponent<C3>();
    }
};

// The specialisations share no code, so a change to how Fill looks components up has to be
// repeated in each of them.
template <class C1, class C2, class C3, class C4>
struct GroupData<C1, C2, C3, C4> {
    C1* data1 = nullptr;
    C2* data2 = nullptr;
    C3* data3 = nullptr;
    C4* data4 = nullptr;
    void Fill(const Entity& e) noexcept {
        data1 = e.GetComponent<C1>();
        data2 = e.GetComponent<C2>();
        data3 = e.GetComponent<C3>();
        data4 = e.GetComponent<C4>();
    }
};

template <class C1, class C2, class C3, class C4, class C5>
struct GroupData<C1, C2, C3, C4, C5> {
    C1* data1 = nullptr;
    C2* data2 = nullptr;
    C3* data3 = nullptr;
    C4* data4 = nullptr;
    C5* data5 = nullptr;
    // Being noexcept, Fill ends the program if a lookup throws.
    void Fill(const Entity& e) noexcept {
        data1 = e.GetComponent<C1>();
        data2 = e.GetComponent<C2>();
        data3 = e.GetComponent<C3>();
        data4 = e.GetComponent<C4>();
        data5 = e.GetComponent<C5>();
    }
};

template <class C1, class C2, class C3, class C4, class C5, class C6>
struct GroupData<C1, C2, C3, C4, C5, C6> {
    // The null initialisers let a group be examined before its first Fill; without them the
    // pointers would be indeterminate.
    C1* data1 = nullptr;
    C2* data2 = nullptr;
    C3* data3 = nullptr;
    C4* data4 = nullptr;
    C5* data5 = nullptr;
    C6* data6 = nullptr;
    void Fill(const Entity& e) noexcept {
        data1 = e.GetComponent<C1>();
        data2 = e.GetComponent<C2>();
        data3 = e.GetComponent<C3>();
        data4 = e.GetComponent<C4>();
        data5 = e.GetComponent<C5>();
        data6 = e.GetComponent<C6>();
    }
};

template <class C1, class C2, class C3, class C4, class C5, class C6, class C7>
struct GroupData<C1, C2, C3, C4, C5, C6, C7> {
    C1* data1 = nullptr;
    C2* data2 = nullptr;
    C3* data3 = nullptr;
    C4* data4 = nullptr;
    C5* data5 = nullptr;
    C6* data6 = nullptr;
    C7* data7 = nullptr;
    // Reports nothing about completeness, so a caller that needs all seven components must test
    // the fields for null.
    void Fill(const Entity& e) noexcept {
        data1 = e.GetComponent<C1>();
        data2 = e.GetComponent<C2>();
        data3 = e.GetComponent<C3>();
        data4 = e.GetComponent<C4>();
        data5 = e.GetComponent<C5>();
        data6 = e.GetComponent<C6>();
        data7 = e.GetComponent<C7>();
    }
};

// The longest list supported; a ninth component needs a further specialisation with its own data9
// and a matching lookup in Fill.
template <class C1, class C2, class C3, class C4, class C5, class C6, class C7, class C8>
struct GroupData<C1, C2, C3, C4, C5, C6, C7, C8> {
    C1* data1 = nullptr;
    C2* data2 = nullptr;
    C3* data3 = nullptr;
    C4* data4 = nullptr;
    C5* data5 = nullptr;
    C6* data6 = nullptr;
    C7* data7 = nullptr;
    C8* data8 = nullptr;
    void Fill(const Entity& e) noexcept {
        data1 = e.GetComponent<C1>();
        data2 = e.GetComponent<C2>();
        data3 = e.GetComponent<C3>();
        data4 = e.GetComponent<C4>();
        data5 = e.GetComponent<C5>();
        data6 = e.GetComponent<C6>();
        data7 = e.GetComponent<C7>();
        data8 = e.GetComponent<C8>();
    }
};

}  // namespace Tessel::detail
