package zor.wtk.load;

import java.util.ArrayList;
import java.util.List;

/**
 * Checks that a class of the game refers only to the game's own classes and to the public and
 * protected classes and members of the phone's API.
 */
final class ApiCheck {
    private final Members members;

    ApiCheck(Members members) {
        this.members = members;
    }

    /** What the class refers to that a game may not reach, or null when it keeps to the API. */
    String violation(ClassFile c) {
        if (c.usesDynamicLinking()) {
            return "invokedynamic";
        }
        for (String name : c.classNames()) {
            if (!members.knownType(name)) {
                return typeName(name);
            }
        }
        List<String> descriptors = new ArrayList<String>(c.otherDescriptors());
        for (ClassFile.Member m : c.fields) {
            descriptors.add(m.descriptor);
        }
        for (ClassFile.Member m : c.methods) {
            descriptors.add(m.descriptor);
        }
        for (ClassFile.Ref ref : c.refs()) {
            descriptors.add(ref.descriptor);
            Members.Found found = ref.isField()
                    ? members.field(ref.owner, ref.name, ref.descriptor)
                    : members.method(ref.owner, ref.name, ref.descriptor);
            if (found == null || !(found.inGame || found.member == null
                    || (found.member.access
                               & (ClassFile.ACC_PUBLIC | ClassFile.ACC_PROTECTED)) != 0)) {
                return ref.toString();
            }
        }
        for (String descriptor : descriptors) {
            for (String type : typesOf(descriptor)) {
                if (!members.knownType(type)) {
                    return typeName(type);
                }
            }
        }
        return null;
    }

    /** The class names a field or method descriptor mentions. */
    static List<String> typesOf(String descriptor) {
        List<String> types = new ArrayList<String>();
        int at = 0;
        while (at < descriptor.length()) {
            if (descriptor.charAt(at) == 'L') {
                int end = descriptor.indexOf(';', at);
                if (end < 0) {
                    throw new ClassFormatError("bad descriptor " + descriptor);
                }
                types.add(descriptor.substring(at + 1, end));
                at = end + 1;
            } else {
                at++;
            }
        }
        return types;
    }

    private static String typeName(String internal) {
        return internal.replace('/', '.');
    }
}
