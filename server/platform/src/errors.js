// The hub error codes the service answers with, and the error that carries
// one out of a function to the reply.
export const Code = {
  InvalidArguments: 1,
  InvalidToken: 2,
  ProfileNotFound: 3,
  UserNotFound: 4,
  InvalidPassword: 5,
  AccountWithProviderAlreadyExists: 6,
  MissingToken: 9,
  ErrorSendingEmail: 12,
  AlreadyVerified: 13,
  GroupNotFound: 14,
  ServerError: 15,
  DuplicateRequest: 16,
  UnrecognisedFriendCode: 17,
  FriendRequestNotFound: 18,
  PushNotificationsError: 19,
  GameIdNotFound: 20,
  ClientVersionNotSupported: 21,
  AppleIdentityTokenNotValid: 27,
  FacebookAuthenticationTokenNotValid: 30,
  FriendRequestAlreadySent: 31,
  GoogleIdTokenNotValid: 34,
  FriendRequestAlreadyFriends: 36,
};

export class HubFailure extends Error {
  constructor(code, message) {
    super(message);
    this.code = code;
  }
}

export function fail(code, message) {
  throw new HubFailure(code, message);
}
