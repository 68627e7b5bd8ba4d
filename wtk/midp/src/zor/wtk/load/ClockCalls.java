package zor.wtk.load;

import java.util.HashMap;
import java.util.Map;

/**
 * Sends the game's timing calls to its clock: System.currentTimeMillis, Thread.sleep and
 * Thread.join, and Object.wait, notify and notifyAll become calls of zor.wtk.clock.GameTime,
 * whatever class the call names; the code keeps its shape, so the class stays verifiable.
 */
final class ClockCalls {
    static final String GAME_TIME = "zor/wtk/clock/GameTime";

    private ClockCalls() {}

    static void redirect(final ClassFile c, Members members) {
        final Map<Integer, Integer> instanceCalls = new HashMap<Integer, Integer>();
        for (ClassFile.Ref ref : c.refs()) {
            if (ref.isField()) {
                continue;
            }
            String declaring = declaringApiClass(members, ref);
            if (declaring == null) {
                continue;
            }
            String call = declaring + "." + ref.name + ref.descriptor;
            if (call.equals("java/lang/System.currentTimeMillis()J")
                    || call.equals("java/lang/Thread.sleep(J)V")) {
                c.setOwner(ref.index, GAME_TIME);
            } else if (call.equals("java/lang/Thread.join()V")) {
                instanceCalls.put(ref.index,
                        c.addMethodRef(GAME_TIME, ref.name, "(Ljava/lang/Thread;)V"));
            } else if (declaring.equals("java/lang/Object") && (ref.name.equals("wait")
                    || ref.name.equals("notify") || ref.name.equals("notifyAll"))) {
                instanceCalls.put(ref.index, c.addMethodRef(GAME_TIME, ref.name,
                        "(Ljava/lang/Object;" + ref.descriptor.substring(1)));
            }
        }
        if (!instanceCalls.isEmpty()) {
            c.forEachInvoke((offset, opcode, index) -> {
                Integer target = instanceCalls.get(index);
                if (target != null && opcode != ClassFile.INVOKESTATIC) {
                    c.makeStaticCall(offset, target);
                }
            });
        }
    }

    /** The API class whose method the reference calls, or null for the game's own. */
    private static String declaringApiClass(Members members, ClassFile.Ref ref) {
        Members.Found found = members.method(ref.owner, ref.name, ref.descriptor);
        return found == null || found.inGame || found.member == null ? null : found.owner.name;
    }
}
