#pragma once
// The member that each kind of row stands for: the check that a class's members are those of its
// list. The member of row `x` is `x_`; a Constant row has none.
//
//   Parameter, Value                   the value type itself
//   Reference, LocalRef, VirtualLocalRef  Miv::Ptr of the value type
//   Child                              Pattern::SingleChild of the value type
//   Collection                         Pattern::OwnedMap of the member type and the key type
//   NodeCollection                     Pattern::OwnedNodeMap of an OwnedNode, the key and member types
//   RefMap, RefSet, Values             Pattern::NodeMap of a RefMapNode, RefSetNode or ValueNode
#include <type_traits>

#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>

namespace Pattern {

template <class M, class V>
inline constexpr bool isSingleChildOf = false;
template <class V>
inline constexpr bool isSingleChildOf<SingleChild<V>, V> = true;

template <class M, class V, class K>
inline constexpr bool isOwnedCollectionOf = false;
template <class V, class K>
inline constexpr bool isOwnedCollectionOf<OwnedMap<V, K>, V, K> = true;
template <class N, class V, class K>
inline constexpr bool isOwnedCollectionOf<OwnedNodeMap<N, K, V>, V, K> = std::is_base_of_v<OwnedNode<K, V>, N>;

/// A NodeMap of nodes derived from `Node<K, V>`.
template <template <class, class> class Node, class M, class V, class K>
inline constexpr bool isNodeMapOf = false;
template <template <class, class> class Node, class N, class V, class K>
inline constexpr bool isNodeMapOf<Node, NodeMap<N, K, V>, V, K> = std::is_base_of_v<Node<K, V>, N>;

/// True when `M` is the member of a row of kind `kind`, value type `V` and key type `K`.
template <Kind kind, class M, class V, class K>
inline constexpr bool memberFits = [] {
  if constexpr (kind == Kind::parameter || kind == Kind::value) {
    return std::is_same_v<M, V>;
  } else if constexpr (kind == Kind::reference || kind == Kind::localReference || kind == Kind::virtualLocalReference) {
    return std::is_same_v<M, Miv::Ptr<V>>;
  } else if constexpr (kind == Kind::singleChild) {
    return isSingleChildOf<M, V>;
  } else if constexpr (kind == Kind::ownedCollection) {
    return isOwnedCollectionOf<M, V, K>;
  } else if constexpr (kind == Kind::referenceMap) {
    return isNodeMapOf<RefMapNode, M, V, K>;
  } else if constexpr (kind == Kind::referenceSet) {
    return isNodeMapOf<RefSetNode, M, V, K>;
  } else if constexpr (kind == Kind::valueCollection) {
    return isNodeMapOf<ValueNode, M, V, K>;
  } else {
    return false;
  }
}();

}  // namespace Pattern

// The check of one row's member, by the row's kind; a Constant row has no member.
#define MIV_ATTR_MEMBER(id, kind, name, Name, Value, Key) MIV_ATTR_MEMBER_##kind(kind, name, Value, Key)
#define MIV_ATTR_MEMBER_OF(kind, name, Value, Key)                                              \
  static_assert(::Pattern::memberFits<::Pattern::RowKind::kind, decltype(name##_), Value, Key>, \
                #name "_ is not the member of a " #kind " row of " #Value);
#define MIV_ATTR_MEMBER_Parameter MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_Constant(kind, name, Value, Key)
#define MIV_ATTR_MEMBER_Value MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_Text MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_Reference MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_LocalRef MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_VirtualLocalRef MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_Child MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_Collection MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_NodeCollection MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_RefMap MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_RefSet MIV_ATTR_MEMBER_OF
#define MIV_ATTR_MEMBER_Values MIV_ATTR_MEMBER_OF
